// Front-panel objects of the family arc that only the panels use.
#include "mib/Oid_model_panels.h"

#include "mib/CatalogueRecords.h"

namespace {

// Item 0 is the link mode, item 1 the PoE mode: the panel toggles between them.
const OptionListRecord LedDisplayModeRecords[] = {
    {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList LedDisplayModeOptions(LedDisplayModeRecords, 1, false);

}  // namespace

constexpr DescriptorRecord FrontPanelLedDisplayMode[] = {
    Var(FrontPanelLedDisplayModeOid, "Front Panel Led Display Mode", SYN_INTEGER, ACC_READWRITE,
        &LedDisplayModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(FrontPanelLedDisplayMode));
