#pragma once
// The conversations of Lepus, the living planet, and of her daughter Lilepus: the scans that
// wake their attention, the meetings, and Lepus's grief once the move has cost her a daughter.
// Each is defined in the module named after it.

namespace model::dialog {

void registerLepusMeeting();
void registerLilepusBeforeBeingStolen();
void registerScanLepusI();
void registerScanLepusII();
void registerScanLepusOther();
void registerTalkToMommy();
void registerStoleLilpeus();

inline void registerLepusDialogs() {
    registerScanLepusI();
    registerScanLepusII();
    registerScanLepusOther();
    registerLepusMeeting();
    registerTalkToMommy();
    registerLilepusBeforeBeingStolen();
    registerStoleLilpeus();
}

}  // namespace model::dialog
