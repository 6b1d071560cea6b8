#include "ai/ScanDecision.h"

#include "ai/StateController.h"

bool ScanDecision::Decide(StateController&) {
    return false;
}
void ScanDecision::Scan(StateController&) {}

VELMOOR_ASSET(ScanDecision, Decision) {}
