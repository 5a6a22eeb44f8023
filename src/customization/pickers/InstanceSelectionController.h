#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"

/// Steps through the instances of a repeated part, to choose which of them an edit is for.
class InstanceSelectionController : public engine::Component {
public:
    static void Describe(engine::Fields<InstanceSelectionController>& fields);

    /// Starts on "All" if that is allowed, and else on the first instance.
    void Setup(int instances, bool allowAll);

    /// Counted from 0, ascending.
    std::vector<int> SelectedInstances() const;

    /// Raised by every step, also one that the range holds back.
    engine::Event<> SelectedInstanceChanged;

private:
    static constexpr int All = -1;

    void select(int index);

    engine::Ref<engine::ui::Button> previousButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> selectedInstaceText;

    int selectedIndex = 0;
    int numOfInstances = 0;
    bool allowsAll = false;
};
