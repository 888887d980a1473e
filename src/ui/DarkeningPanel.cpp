#include "ui/DarkeningPanel.h"

void DarkeningPanel::OnEnable() {
    if (darkeningPanelActivityCounter++ == 0 && OnDarkeningModeChanged.HasSubscribers())
        OnDarkeningModeChanged.Raise(true);
}

void DarkeningPanel::OnDisable() {
    if (darkeningPanelActivityCounter-- == 1 && OnDarkeningModeChanged.HasSubscribers())
        OnDarkeningModeChanged.Raise(false);
}
