#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/Rect.h"

/// Fills a layout group with copies of a template, once, and then destroys the template.
class AbstractGeneratedElementsInContainerGUI : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractGeneratedElementsInContainerGUI>& fields);

protected:
    void OnStart() final;

    virtual void onStart() {}
    virtual int getNumOfElements() = 0;
    virtual void customizeElement(int index, engine::ui::Rect& element) = 0;
    /// By default each new element goes first, so that they stand in reverse order.
    virtual void setOrderInContainer(int index, engine::ui::Rect& element);
    /// Asked twice a second until it holds.
    virtual bool readyForCreation() { return true; }

private:
    engine::Routine generateWhenReady();
    void generate();

    engine::Ref<engine::ui::Rect> elementTemplate;
    engine::Ref<engine::ui::LayoutGroup> targetContainer;
    /// Gets the length of one spacing for each element, along a row or a column.
    engine::Ref<engine::ui::Rect> scrollContainer;
    engine::Ref<engine::Object> removeIfNothingToGenerate;
};
