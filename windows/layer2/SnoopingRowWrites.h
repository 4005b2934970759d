#pragma once
// The steps the static group and mirror group windows share: a Refresh's
// read, the refusal of a write while the window is not ready, the RowStatus
// write of an Add or a Delete, and a Set whose re-read is asked at once.
#include <initializer_list>

#include "shell/FeatureForm.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "vcl/Dialogs.h"

// A Refresh's read: none while the binder runs a request, so that the list
// is not cleared under a running walk (false); else the window is not ready
// until the read has ended.
inline bool ReadAgainUnlessBusy(TFeatureForm& form, QvSNMPRequest2Controls* binder) {
    if (binder->Busy) return false;
    form.DataComplete = false;
    binder->Request.Active = true;
    form.StartGet(binder);
    return true;
}

// True when the write must not start: not ready or the binder running a
// request (with the wording), or no binder at all (silently).
inline bool RefusesRowWrite(const TFeatureForm& form, const QvSNMPRequest2Controls* binder, const char* wording) {
    if (!form.DataComplete) {
        ShowMessage(wording);
        return true;
    }
    if (!binder) return true;
    if (binder->Busy) {
        ShowMessage(wording);
        return true;
    }
    return false;
}

// A write of the selected row: refused as above, and silently with no row
// selected, whose emptied editor would name no row.
inline bool RefusesSelectedRowWrite(const TFeatureForm& form, const QvSNMPRequest2Controls* binder,
                                    const char* wording) {
    return RefusesRowWrite(form, binder, wording) || !form.RowSelected();
}

// An Add's or a Delete's write: the status item, the window not ready until
// the re-read has ended, the objects left out of the set, then the re-read.
inline void WriteRowStatus(TFeatureForm& form, QvSNMPRequest2Controls* binder, TComboBox* status, int item,
                           std::initializer_list<int> leftOut) {
    TFeatureForm::SelectRowStatus(status, item);
    form.DataComplete = false;
    binder->Request.Active = true;
    bool sent = false;
    {
        TFeatureForm::LeaveOut write(binder, leftOut);
        sent = form.StartSet(binder, 0, true);
    }
    if (sent) form.StartGet(binder);
}

// A Set of the selected row whose re-read is asked at once: the binder
// sends it after the set's reply, and the window stays ready meanwhile.
inline void SetThenReadAgain(TFeatureForm& form, QvSNMPRequest2Controls* binder) {
    binder->Request.Active = true;
    if (form.StartSet(binder, 0, true)) form.StartGet(binder);
}
