#pragma once
// Variables and a window for the binder tests.
#include "snmp/MibTypes.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "vcl/SysUtils.h"

namespace bindertest {

constexpr DescriptorRecord Record(const char* oid, const char* label, int syntax, int access,
                                  QvOptionList* options = nullptr) {
    return DescriptorRecord{oid, label, syntax, access, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}

constexpr DescriptorRecord kEnd = Record(nullptr, nullptr, 0, 0);

inline const OptionListRecord kStateRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};

// A control owned by the form and shown on it (or on parent).
template <class T, class Form, class Parent = Form>
T* MakeOn(Form* form, Parent* parent = nullptr) {
    auto* control = new T(form);
    control->SetParent(parent ? static_cast<decltype(control->Parent())>(parent) : form);
    return control;
}

// The unified code of an exception the call raises; 0 when none.
template <class Call>
int RaisedCode(Call call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.HelpContext;
    }
    return 0;
}

}  // namespace bindertest
