/*
 * Plays a list of jingles through pooled sources and mirrors their state in a list of toggles. A
 * click or a mapped key changes a toggle, which calls playJingle or stopPlayJingle, and a routine
 * for each playing jingle checks its source every frame. When the sound falls silent or is
 * stopped, jingleStopped raises OnJingleStopped, and the GUI switches the toggle off. The stored
 * sources may have passed to other sounds, so they are looked up through sourceOf, which checks
 * them again.
 */
#include "audio/jingles/JingleList.h"

#include "audio/effects/SoundSpawner.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;

namespace {

// A slot is a position in the toggle list, counted from 0, and does not follow the key's number:
// "Jingle1" switches the nineteenth toggle, "Jingle6" the sixth.
constexpr std::pair<std::string_view, int> SlotOfKey[] = {
    {"Jingle1", 18}, {"Jingle2", 19}, {"Jingle3", 20}, {"Jingle4", 21}, {"Jingle5", 22},  {"Jingle6", 5},
    {"Jingle7", 6},  {"Jingle8", 7},  {"Jingle9", 8},  {"Jingle10", 9}, {"Jingle11", 10}, {"Jingle12", 11},
};

} // namespace

void JingleController::Jingle::Describe(Fields<Jingle>& fields)
{
    fields.Required("clip", &Jingle::clip);
    fields.Optional("isLooping", &Jingle::isLooping);
}

void JingleController::Describe(Fields<JingleController>& fields)
{
    fields.Required("availableJingles", &JingleController::availableJingles);
    fields.Required("jinglesLocationTransform", &JingleController::jinglesLocationTransform);
}

void JingleController::playJingle(int i)
{
    if (!IsIndex(availableJingles, i))
        return;
    const Jingle& jingle = availableJingles[i];
    AudioSource* source = sourceOf(i);
    if (source)
        source->Play();
    else
        source = &SoundSpawner::Instance().PlaySound(jingle.clip, jinglesLocationTransform->Position());
    source->SetLoop(jingle.isLooping);
    audios[jingle.clip->Name()] = source;
    // The old watch ends before the new one is stored, so a jingle that is started again keeps a
    // single watch.
    watches[i].Stop();
    watches[i] = StartRoutine(watch(i));
}

void JingleController::stopPlayJingle(int i)
{
    if (AudioSource* source = IsIndex(availableJingles, i) ? sourceOf(i) : nullptr) {
        source->Stop();
        jingleStopped(i);
    }
}

AudioSource* JingleController::sourceOf(int i) const
{
    // The pool hands a source that has fallen silent to the next sound, perhaps before the watch has noticed.
    const auto& clip = availableJingles[i].clip;
    const auto found = audios.find(clip->Name());
    AudioSource* source = found == audios.end() ? nullptr : found->second.Get();
    return source && source->IsPlaying() && source->Clip() == clip ? source : nullptr;
}

Routine JingleController::watch(int i)
{
    while (sourceOf(i))
        co_await NextFrame();
    jingleStopped(i);
}

void JingleController::jingleStopped(int i)
{
    // When the call comes from stopPlayJingle, the watch is still waiting. Left running, it would
    // find no source in the next frame and report the same stop again.
    watches[i].Stop();
    // Erased before the event, because a listener that switches its toggle off can lead back into
    // stopPlayJingle, which then finds no source and does nothing.
    audios.erase(availableJingles[i].clip->Name());
    OnJingleStopped.Raise(i);
}

bool JingleGUI::readyForCreation()
{
    return FindLoaded<JingleController>() != nullptr;
}

int JingleGUI::getNumOfElements()
{
    jingleController = FindLoaded<JingleController>();
    if (!jingleController)
        return -1;
    // The slots must exist before customizeElement writes to them by number. One whose element
    // lacks its toggle or label stays null, hence the null checks elsewhere.
    generatedToggles.resize(jingleController->AvailableJingles().size());
    jingleController->OnJingleStopped.Subscribe(this, [this](int i) {
        if (generatedToggles[i])
            generatedToggles[i]->SetOn(false);
    });
    return Count(generatedToggles);
}

void JingleGUI::customizeElement(int num, ui::Rect& element)
{
    const Transform* label = element.GetTransform().FindChild("Button/Jingle Name");
    auto* toggle = element.FindInChildren<ui::Toggle>();
    if (!label || !toggle)
        return Log::Error("{} needs a toggle and the text Button/Jingle Name", element.Path());

    label->FindComponent<ui::Text>()->SetText(std::string(jingleController->AvailableJingles()[num].clip->Name()));
    if (num == 0)
        Destroy(element.GetTransform().FindChild("Trennstrich"));
    toggle->OnValueChanged.Subscribe(this, [this, num](bool on) {
        if (jingleController)
            on ? jingleController->playJingle(num) : jingleController->stopPlayJingle(num);
    });
    generatedToggles[num] = toggle;
}

void JingleGUI::OnFrame()
{
    // Slots beyond the list are skipped. With 12 jingles the valid slots are 0 to 11, so "Jingle6"
    // to "Jingle12" work and the first five keys do nothing.
    for (const auto& [key, slot] : SlotOfKey)
        if (IsIndex(generatedToggles, slot) && generatedToggles[slot] && Use<Input>().Button(key).pressed)
            generatedToggles[slot]->SetOn(!generatedToggles[slot]->IsOn());
}
