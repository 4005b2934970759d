/*
 * Implements the object root, owner-based component lifetime, an untyped pointer list and the text
 * list with its string-list storage. TObject::ClassName demangles the runtime type name.
 * TComponent keeps each child in its vector and the child's FOwner pointer in step, runs its
 * destroy subscribers, and then deletes its children when it dies. TList and TStringList raise
 * EListError for bad indexes. TStrings builds Text, CommaText, searching and copying on its
 * abstract accessors, and wraps bulk edits in BeginUpdate/EndUpdate so that OnChange fires once at
 * the end.
 */
#include "vcl/Classes.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "vcl/SysUtils.h"

// ---- TObject ---------------------------------------------------------------

TObject::~TObject() = default;

std::string TObject::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free is the deleter. On failure status is
    // non-zero and the mangled name is used as it stands.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = (status == 0 && plain) ? plain.get() : mangled;
    // Only the part after the last "::" is kept: "vcl::TEdit" gives "TEdit".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The base class accepts no source, so every call here raises. Subclasses override Assign and fall
// back to this one for kinds they cannot copy. A null Source is named "nil" in the message.
void TPersistent::Assign(const TPersistent* Source) {
    throw EConvertError("Cannot assign a " + (Source ? Source->ClassName() : std::string("nil")) + " to a " +
                        ClassName());
}

// ---- TComponent -------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

// Subscribers hear first, while the object is whole; then the children die; then the owner drops
// this one. BeginDestroy returns at once if a derived destructor already called it.
TComponent::~TComponent() {
    BeginDestroy();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::BeginDestroy() {
    // The flag is set before any handler runs, so a handler that reaches this path again returns
    // here and is not run twice.
    if (FDestroying) return;
    FDestroying = true;
    // A handler may unsubscribe others (or itself) while we run.
    auto handlers = std::move(FDestroyHandlers);
    // Handlers that unsubscribe while the loop runs erase from this emptied vector and leave the
    // local copy being walked untouched.
    FDestroyHandlers.clear();
    for (auto& [ticket, handler] : handlers)
        if (handler) handler(this);
}

void TComponent::SetName(const std::string& name) { FName = name; }

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FComponents[size_t(index)];
}

// This is a linear search of the owner's list, so the index shifts when an earlier sibling is
// removed.
int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    // An empty name never matches, so an unnamed child cannot be found by passing "".
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // Null, and a component already owned here, are ignored. A component owned elsewhere first
    // leaves its old owner, so it sits in exactly one list.
    if (!component || component->FOwner == this) return;
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    component->FOwner = this;
    FComponents.push_back(component);
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it == FComponents.end()) return;
    FComponents.erase(it);
    component->FOwner = nullptr;
}

// Each child leaves the list before it is deleted, so its destructor finds no owner and does not
// search this list. Taking the back each time destroys children in reverse order of insertion.
void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        RemoveComponent(last);
        delete last;
    }
}

int TComponent::SubscribeDestroy(TDestroyHandler handler) {
    // Tickets start at 1 and only grow within one object, so a stale ticket cannot remove a
    // handler subscribed later.
    int ticket = FNextTicket++;
    FDestroyHandlers.emplace_back(ticket, std::move(handler));
    return ticket;
}

void TComponent::UnsubscribeDestroy(int ticket) {
    // An unknown or already removed ticket erases nothing.
    std::erase_if(FDestroyHandlers, [ticket](const auto& h) { return h.first == ticket; });
}

// ---- TList --------------------------------------------------------------------

void TList::Check(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void* TList::Items(int index) const {
    Check(index);
    return FItems[size_t(index)];
}

void TList::SetItem(int index, void* item) {
    Check(index);
    FItems[size_t(index)] = item;
}

int TList::Add(void* item) {
    FItems.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void* item) {
    // Count() itself is accepted and appends at the end; any other index must already exist.
    if (index != Count()) Check(index);
    FItems.insert(FItems.begin() + index, item);
}

void TList::Delete(int index) {
    Check(index);
    FItems.erase(FItems.begin() + index);
}

int TList::Remove(void* item) {
    int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

int TList::IndexOf(void* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TList::Exchange(int index1, int index2) {
    Check(index1);
    Check(index2);
    std::swap(FItems[size_t(index1)], FItems[size_t(index2)]);
}

// Both indexes are checked against the current count, and newIndex is the item's place in the
// result. For example, Move(0,2) on [A,B,C] gives [B,C,A].
void TList::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    Check(curIndex);
    Check(newIndex);
    void* item = FItems[size_t(curIndex)];
    FItems.erase(FItems.begin() + curIndex);
    FItems.insert(FItems.begin() + newIndex, item);
}

void TList::Sort(const std::function<int(void*, void*)>& compare) {
    // stable_sort keeps items that compare equal in their order; only a negative compare result
    // counts as less.
    std::stable_sort(FItems.begin(), FItems.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

// ---- TStrings -------------------------------------------------------------------

int TStrings::AddObject(const std::string& text, TObject* object) {
    // Add may put the text anywhere (a sorted list inserts in place), so the object goes to the
    // index that Add reports.
    int index = Add(text);
    SetObjects(index, object);
    return index;
}

// The search is linear and case-insensitive through SameText, for sorted lists too.
int TStrings::IndexOf(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Strings(i), text)) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == object) return i;
    return -1;
}

std::string TStrings::Text() const {
    std::string result;
    // Every line, the last included, ends in CR LF. An empty list gives "", and the one line "a"
    // gives "a\r\n".
    for (int i = 0; i < Count(); ++i) result += Strings(i) + "\r\n";
    return result;
}

// "a\r\nb\n" gives "a","b": the final break adds no empty line. "a\n\nb" keeps the empty middle
// line. The update bracket turns the whole rebuild into one OnChange.
void TStrings::SetText(const std::string& text) {
    BeginUpdate();
    Clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            Add(text.substr(start));
            break;
        }
        Add(text.substr(start, end - start));
        start = end + 1;
        // A CR followed directly by LF is one break, not two.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    EndUpdate();
}

std::string TStrings::CommaText() const {
    std::string result;
    for (int i = 0; i < Count(); ++i) {
        std::string s = Strings(i);
        if (i) result += ',';
        // Empty texts, and texts holding a blank, comma or quote, are quoted with inner quotes
        // doubled. So {a b, c, empty} gives "a b",c,"".
        if (s.empty() || s.find_first_of(" ,\"") != std::string::npos) {
            result += '"';
            for (char c : s) {
                if (c == '"') result += '"';
                result += c;
            }
            result += '"';
        } else {
            result += s;
        }
    }
    return result;
}

// Blanks around items are skipped, and an unquoted blank also ends an item, so "a b" gives two
// items. Blanks here are bytes from 1 up to space. Trace: a, "b,c" ,d, gives a, then b,c, then d,
// then an empty last item.
void TStrings::SetCommaText(const std::string& text) {
    BeginUpdate();
    Clear();
    size_t i = 0;
    auto skipBlanks = [&] { while (i < text.size() && text[i] > 0 && text[i] <= ' ') ++i; };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        // A quoted item may hold commas. Anything between its closing quote and the next comma is
        // dropped.
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote is one literal quote; a single quote closes the item.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            while (i < text.size() && text[i] != ',') ++i;
        } else {
            while (i < text.size() && text[i] != ',' && !(text[i] > 0 && text[i] <= ' ')) item += text[i++];
            skipBlanks();
        }
        Add(item);
        if (i < text.size() && text[i] == ',') {
            ++i;
            skipBlanks();
            // A trailing comma stands for one more, empty item.
            if (i == text.size()) Add("");
        }
    }
    EndUpdate();
}

void TStrings::AddStrings(const TStrings* other) {
    if (!other) return;
    BeginUpdate();
    for (int i = 0; i < other->Count(); ++i) AddObject(other->Strings(i), other->Objects(i));
    EndUpdate();
}

void TStrings::Assign(const TPersistent* Source) {
    auto* other = dynamic_cast<const TStrings*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    // Assigning a list to itself returns early; otherwise Clear would empty the source before it
    // is copied.
    if (other == this) return;
    BeginUpdate();
    Clear();
    AddStrings(other);
    EndUpdate();
}

void TStrings::EndUpdate() {
    // Extra EndUpdate calls with no open bracket do nothing. The call that closes the outermost
    // bracket sends a single Changed.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

bool TStrings::Equals(const TStrings* other) const {
    // Texts are compared case-sensitively, and objects are ignored.
    if (!other || other->Count() != Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) != other->Strings(i)) return false;
    return true;
}

void TStrings::Changed() {
    // Changes made inside an update bracket are not reported one by one; the closing EndUpdate
    // reports them.
    if (!Updating() && OnChange) OnChange(this);
}

// ---- TStringList -------------------------------------------------------------------

void TStringList::Check(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string TStringList::Strings(int index) const {
    Check(index);
    return FItems[size_t(index)].Text;
}

void TStringList::SetStrings(int index, const std::string& text) {
    Check(index);
    FItems[size_t(index)].Text = text;
    Changed();
}

TObject* TStringList::Objects(int index) const {
    Check(index);
    return FItems[size_t(index)].Object;
}

void TStringList::SetObjects(int index, TObject* object) {
    Check(index);
    FItems[size_t(index)].Object = object;
    Changed();
}

void TStringList::Insert(int index, const std::string& text) {
    if (index != Count()) Check(index);
    FItems.insert(FItems.begin() + index, Item{text, nullptr});
    Changed();
}

int TStringList::Add(const std::string& text) {
    // An unsorted list appends. A sorted list inserts after texts that compare equal, so
    // duplicates keep their arrival order: adding "b" to "a","c" puts it at index 1.
    if (!FSorted) return TStrings::Add(text);
    auto it = std::upper_bound(FItems.begin(), FItems.end(), text, [](const std::string& t, const Item& item) {
        return AnsiCompareText(t, item.Text) < 0;
    });
    int index = int(it - FItems.begin());
    FItems.insert(it, Item{text, nullptr});
    Changed();
    return index;
}

void TStringList::Delete(int index) {
    Check(index);
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list sends no change.
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TStringList::IndexOf(const std::string& text) const { return TStrings::IndexOf(text); }

void TStringList::SetSorted(bool sorted) {
    // Only switching Sorted on sorts the list; switching it off keeps the current order.
    if (sorted && !FSorted) {
        FSorted = true;
        Sort();
    }
    FSorted = sorted;
}

void TStringList::Sort() {
    // The sort is stable and case-insensitive by AnsiCompareText, matching the order that Add
    // keeps.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const Item& a, const Item& b) { return AnsiCompareText(a.Text, b.Text) < 0; });
    Changed();
}
