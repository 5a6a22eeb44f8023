/*
 * Builds a list out of copies of one template. The start runs the subclass's hook and then a
 * routine that polls until the subclass is ready. After that each copy is created, customized and
 * placed in turn, and the scroll container is sized to the count.
 */
#include "interface/hud/widgets/AbstractGeneratedElementsInContainerGUI.h"

using namespace engine;

void AbstractGeneratedElementsInContainerGUI::Describe(Fields<AbstractGeneratedElementsInContainerGUI>& fields)
{
    using Self = AbstractGeneratedElementsInContainerGUI;
    fields.Required("elementTemplate", &Self::elementTemplate);
    fields.Required("targetContainer", &Self::targetContainer);
    fields.Optional("scrollContainer", &Self::scrollContainer);
    fields.Optional("removeIfNothingToGenerate", &Self::removeIfNothingToGenerate);
}

void AbstractGeneratedElementsInContainerGUI::OnStart()
{
    onStart();
    StartRoutine(generateWhenReady());
}

Routine AbstractGeneratedElementsInContainerGUI::generateWhenReady()
{
    // The question comes before the wait, so a subclass that is ready at once loses no time.
    while (!readyForCreation())
        co_await Seconds(0.5f);
    generate();
}

void AbstractGeneratedElementsInContainerGUI::generate()
{
    const int count = getNumOfElements();
    if (count <= 0)
        return Destroy(removeIfNothingToGenerate);

    for (int i = 0; i < count; ++i) {
        ui::Rect& element = ui::RectOf(Instantiate(*elementTemplate, &targetContainer->GetTransform()));
        customizeElement(i, element);
        setOrderInContainer(i, element);
    }

    // Five elements at a spacing of 120 give 600, as height for a column or width for a row. Other
    // layouts leave the container's size alone.
    const float length = targetContainer->Spacing() * static_cast<float>(count);
    if (scrollContainer && dynamic_cast<ui::ColumnLayout*>(targetContainer.Get()))
        scrollContainer->SetHeight(length);
    else if (scrollContainer && dynamic_cast<ui::RowLayout*>(targetContainer.Get()))
        scrollContainer->SetWidth(length);

    // This has to follow the loop, since every copy is made from the template.
    if (!elementTemplate->GetObject().IsTemplate())
        Destroy(elementTemplate->GetObject());
}

void AbstractGeneratedElementsInContainerGUI::setOrderInContainer(int, ui::Rect& element)
{
    element.GetTransform().SetSiblingIndex(0);
}
