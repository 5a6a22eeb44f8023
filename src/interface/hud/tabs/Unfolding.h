#pragma once

#include "interface/hud/tabs/TabController.h"

/// Toggles a tab that unfolds within a list. When it opens, the scroll view around it moves to show it.
void ToggleAndReveal(TabController& tabs, TabItem& tab);
