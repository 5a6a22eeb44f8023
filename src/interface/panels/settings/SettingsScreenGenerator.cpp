/*
 * Generates the settings screen out of templates. OnStart goes through the bundle's categories,
 * createCategory makes a tab button and a page, and createRow picks the template that suits the
 * type of each setting and hands the setting to the row's setter. The category picker marks the
 * chosen button, while the TabController opens the page; both react to the same click.
 */
#include "interface/panels/settings/SettingsScreenGenerator.h"

#include "engine/ui/graphics/LocalizedLabel.h"
#include "foundation/localization/Loca.h"
#include "foundation/settings/KLT4SettingsBundle.h"
#include "interface/hud/tabs/TabController.h"
#include "interface/hud/widgets/ScrollAids.h"
#include "interface/panels/settings/SettingSetters.h"

#include <algorithm>

using namespace engine;

namespace {

/// More than this go into a drop-down.
constexpr std::size_t MostLevelButtons = 5;

/// A copy that is named after an ID, and whose first text shows that ID's term.
Object& CreateLabelled(const Object& original, Transform& parent, const std::string& id)
{
    // The ID serves as the object's name and as the end of the term, so an ID "Volume" shows
    // "Settings/Volume". Without a label the copy is still returned, with its authored text, and
    // an error is logged.
    Object& copy = Instantiate(original, &parent);
    copy.SetName(id);
    const auto* text = copy.FindInChildren<ui::Text>();
    if (auto* label = text ? text->FindComponent<ui::LocalizedLabel>() : nullptr)
        label->SetTerm("Settings/" + id);
    else
        Log::Error("no localize component was found {}", original.Path());
    return copy;
}

template <class... Parts>
bool Has(const SceneItem* item)
{
    // The fold is true when every listed part is found, whether or not they sit on the same
    // object.
    return (item->FindInChildren<Parts>() && ...);
}

} // namespace

void SettingsScreenGenerator::Describe(Fields<SettingsScreenGenerator>& fields)
{
    using Self = SettingsScreenGenerator;
    fields.Required("categoriesHolder", &Self::categoriesHolder);
    fields.Required("contentHolder", &Self::contentHolder);
    fields.Required("categoryTabTemplate", &Self::categoryTabTemplate);
    fields.Required("contentTemplate", &Self::contentTemplate);
    fields.Required("toggleTabTemplate", &Self::toggleTabTemplate);
    fields.Required("sliderTabTemplate", &Self::sliderTabTemplate);
    fields.Required("dropDownTabTemplate", &Self::dropDownTabTemplate);
    fields.Required("multiChoiceTabTemplate", &Self::multiChoiceTabTemplate);
    fields.Required("multiChoiceInnerButtonTemplate", &Self::multiChoiceInnerButtonTemplate);
    fields.Required("spacerTemplate", &Self::spacerTemplate);
}

Status SettingsScreenGenerator::Validate() const
{
    // The generating methods dereference these parts unchecked. contentHolder and spacerTemplate
    // are absent because no component is looked up in them.
    const std::pair<const char*, bool> checks[] = {
        {"its own object", FindComponent<TabController>() != nullptr},
        {"categoriesHolder", Has<MultiLevelPicker>(categoriesHolder)},
        {"categoryTabTemplate", Has<ui::Button>(categoryTabTemplate)},
        {"contentTemplate", Has<TabItem, ScrollViewContentSpecifier>(contentTemplate)},
        {"toggleTabTemplate", Has<BoolBasedSettingSetter>(toggleTabTemplate)},
        {"sliderTabTemplate", Has<FloatBasedSettingSetter>(sliderTabTemplate)},
        {"dropDownTabTemplate", Has<LevelBasedSettingSetter, ui::Dropdown>(dropDownTabTemplate)},
        {"multiChoiceTabTemplate", Has<LevelBasedSettingSetter, MultiLevelPicker>(multiChoiceTabTemplate)},
        {"multiChoiceInnerButtonTemplate", Has<ui::Button>(multiChoiceInnerButtonTemplate)},
    };
    for (const auto& [what, complete] : checks)
        if (!complete)
            return Fail("{} lacks a component that the settings screen needs", what);
    return {};
}

void SettingsScreenGenerator::OnWake()
{
    // The result is not used; the call makes sure the factory instance exists before OnStart reads
    // the bundle.
    KLT4SettingsBundleFactory::Instance();
}

void SettingsScreenGenerator::OnStart()
{
    Refs<ui::Button> categoryButtons;
    for (const auto& category : GlobalSettingBundle::Instance().Bundle()->SettingCategories())
        if (std::ranges::any_of(category->Settings(), &ISetting::UserChoosable))
            categoryButtons.emplace_back(createCategory(*category));

    MultiLevelPicker& categoryPicker = *categoriesHolder->FindInChildren<MultiLevelPicker>();
    categoryPicker.setButtons(std::move(categoryButtons));
    TabController& pages = *FindComponent<TabController>();
    // The pages were created just now, so the controller has to collect its tabs again after the
    // loop.
    pages.ReloadTabs();
    pages.WipeHistory();
    // Marks the first category's button. It opens no page, since that hangs on the button's
    // OnClick, which SetValue does not raise.
    categoryPicker.SetValue(0);
}

ui::Button& SettingsScreenGenerator::createCategory(const ISettingCategory& category)
{
    auto& button = *CreateLabelled(*categoryTabTemplate, *categoriesHolder, category.ID()).FindInChildren<ui::Button>();
    Object& page = Instantiate(*contentTemplate, contentHolder);
    page.SetName(category.ID() + " content");
    button.OnClick.Subscribe(
        this, [this, tab = Ref(page.FindInChildren<TabItem>())] { FindComponent<TabController>()->OpenTab(tab); });

    Transform& rows = *page.FindInChildren<ScrollViewContentSpecifier>()->content;
    for (const auto& setting : category.Settings()) {
        if (setting->UserChoosable()) {
            createRow(setting, rows);
            // A spacer follows each choosable setting, the last one included.
            Instantiate(*spacerTemplate, &rows);
        }
    }
    return button;
}

void SettingsScreenGenerator::createRow(const std::shared_ptr<ISetting>& setting, Transform& page)
{
    const std::string id = setting->ID();
    // The first matching type decides. A setting of none of the three kinds is passed over without
    // a row.
    if (const auto flag = std::dynamic_pointer_cast<BoolBasedSetting>(setting))
        CreateLabelled(*toggleTabTemplate, page, id).FindInChildren<BoolBasedSettingSetter>()->loadSetting(flag);
    else if (const auto number = std::dynamic_pointer_cast<FloatBasedSetting>(setting))
        CreateLabelled(*sliderTabTemplate, page, id).FindInChildren<FloatBasedSettingSetter>()->loadSetting(number);
    else if (const auto choice = std::dynamic_pointer_cast<LevelBasedSetting>(setting))
        createLevelRow(choice, page);
}

void SettingsScreenGenerator::createLevelRow(const std::shared_ptr<LevelBasedSetting>& setting, Transform& page)
{
    std::vector<std::string> levels = setting->AvailableLevels();
    // Five levels still become buttons, six become a drop-down.
    const bool asList = levels.size() > MostLevelButtons;
    const Object& row = CreateLabelled(asList ? *dropDownTabTemplate : *multiChoiceTabTemplate, page, setting->ID());

    if (asList) {
        for (std::string& level : levels)
            level = Loca::Get(level);
        row.FindInChildren<ui::Dropdown>()->SetOptions(std::move(levels));
    } else {
        MultiLevelPicker& picker = *row.FindInChildren<MultiLevelPicker>();
        Refs<ui::Button> buttons;
        // The buttons are created under the picker in the order of the levels, so the number that
        // setButtons gives a button equals the level's index in SelectedLevel.
        for (const std::string& level : levels)
            buttons.emplace_back(CreateLabelled(*multiChoiceInnerButtonTemplate, picker.GetTransform(), level)
                                     .FindInChildren<ui::Button>());
        picker.setButtons(std::move(buttons));
    }
    // Comes last, because the selected level is an index into the options or buttons, which must
    // exist before one can be shown as chosen.
    row.FindInChildren<LevelBasedSettingSetter>()->loadSetting(setting);
}

void SettingsScreenGenerator::save()
{
    // Without a bundle there is nothing to save. OnDisable and OnQuit both lead here, so saving
    // may happen twice in a row.
    if (const ISettingsBundle* bundle = GlobalSettingBundle::Instance().Bundle())
        SettingsPersistency().SaveSettings(*bundle);
}
