#pragma once
// Objects, ownership, pointer lists and string lists of the class library.
// Plain C++ (no Qt).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Root of the class tree. Class tests: Obj->InheritsFrom<TEdit>().
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    template <class T>
    bool InheritsFrom() const { return dynamic_cast<const T*>(this) != nullptr; }
    // The class name without namespace, as "TEdit".
    std::string ClassName() const;
};

// Events are plain closures: read, replace, chain or clear them at run time.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// An object whose contents can be copied from another of its kind.
class TPersistent : public TObject {
public:
    // Raises EConvertError when Source is of a kind this class cannot take.
    virtual void Assign(const TPersistent* Source);
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(const TPoint& p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return TRect{left, top, left + width, top + height}; }
inline TPoint Point(int x, int y) { return TPoint{x, y}; }

// A component has an owner that destroys it, a name unique among the
// owner's components, and a Tag free for the program's use.
class TComponent : public TPersistent {
public:
    using TDestroyHandler = std::function<void(TComponent* Dying)>;

    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);

    int ComponentCount() const { return int(FComponents.size()); }
    // Raises EListError for an index outside 0..ComponentCount()-1.
    TComponent* Components(int index) const;
    // Position in the owner's component list, -1 without owner.
    int ComponentIndex() const;
    // Owned component by name (letter case ignored), nullptr when none.
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Destroys every owned component, the last created first.
    void DestroyComponents();

    // Destroy notification: the handler runs once, at the start of the
    // destruction, while the object's address is still a valid key. Keep the
    // ticket to unsubscribe when the subscriber goes first.
    int SubscribeDestroy(TDestroyHandler handler);
    void UnsubscribeDestroy(int ticket);

    bool IsDestroying() const { return FDestroying; }

    std::intptr_t Tag = 0;

protected:
    // Marks the object as being destroyed and tells the subscribers; runs
    // once. Destructors of classes with live widgets call it first thing.
    virtual void BeginDestroy();

private:
    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::vector<std::pair<int, TDestroyHandler>> FDestroyHandlers;
    int FNextTicket = 1;
    bool FDestroying = false;
};

// A list of untyped pointers. Bad indexes raise EListError.
class TList : public TObject {
public:
    int Count() const { return int(FItems.size()); }
    void* Items(int index) const;
    void SetItem(int index, void* item);
    void* operator[](int index) const { return Items(index); }

    int Add(void* item);
    void Insert(int index, void* item);
    void Delete(int index);
    // Removes the first occurrence; returns its former index or -1.
    int Remove(void* item);
    int IndexOf(void* item) const;
    void Clear() { FItems.clear(); }
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }
    // Compare returns <0, 0 or >0 like strcmp.
    void Sort(const std::function<int(void*, void*)>& compare);

private:
    void Check(int index) const;
    std::vector<void*> FItems;
};

// A list of texts with an object pointer each. Controls derive their item
// lists from it and keep their widgets in step through Changed().
class TStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    // Raise EListError for a bad index.
    virtual std::string Strings(int index) const = 0;
    virtual void SetStrings(int index, const std::string& text) = 0;
    virtual TObject* Objects(int index) const = 0;
    virtual void SetObjects(int index, TObject* object) = 0;
    virtual void Insert(int index, const std::string& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Strings(index); }
    virtual int Add(const std::string& text) { Insert(Count(), text); return Count() - 1; }
    int AddObject(const std::string& text, TObject* object);
    // Index of the first text equal to text (letter case ignored), -1 if none.
    virtual int IndexOf(const std::string& text) const;
    int IndexOfObject(const TObject* object) const;
    // Lines joined with "\r\n"; setting it splits at CR, LF or CR LF.
    std::string Text() const;
    void SetText(const std::string& text);
    // Comma-separated texts, quoted with " when they hold a blank or comma.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);
    void AddStrings(const TStrings* other);
    void Assign(const TPersistent* Source) override;
    // Nesting counter for bulk changes; subclasses may defer widget updates.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    bool Equals(const TStrings* other) const;

    TNotifyEvent OnChange;

protected:
    // Called after every change when not updating.
    virtual void Changed();

private:
    int FUpdateCount = 0;
};

// The plain string list, optionally sorted.
class TStringList : public TStrings {
public:
    int Count() const override { return int(FItems.size()); }
    std::string Strings(int index) const override;
    void SetStrings(int index, const std::string& text) override;
    TObject* Objects(int index) const override;
    void SetObjects(int index, TObject* object) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(const std::string& text) const override;
    int Add(const std::string& text) override;

    // A sorted list keeps its texts in AnsiCompareText order; Add inserts in place.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    void Sort();

private:
    void Check(int index) const;
    struct Item {
        std::string Text;
        TObject* Object = nullptr;
    };
    std::vector<Item> FItems;
    bool FSorted = false;
};
