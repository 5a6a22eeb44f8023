/*
 * Advances a clip's time once a frame and draws its layers as textured quads into the overlay. The
 * drawing function is subscribed only while the component is enabled, and it shares `playing` and
 * `time` with the frame step. Validation asks for a Camera on the object, because its pixel
 * rectangle sets the size and centre of the stage.
 */
#include "engine/presentation/ClipPlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

void MovieClip::Layer::Describe(Fields<Layer>& fields)
{
    fields.Required("picture", &Layer::picture);
    fields.Optional("color", &Layer::color);
    fields.Optional("x", &Layer::x);
    fields.Optional("y", &Layer::y);
    fields.Optional("height", &Layer::height);
    fields.Optional("angle", &Layer::angle);
    fields.Optional("alpha", &Layer::alpha);
}

void MovieClip::Describe(Fields<MovieClip>& fields)
{
    fields.Required("seconds", &MovieClip::seconds);
    fields.Items("layers", &MovieClip::layers);
}

void ClipPlayer::Describe(Fields<ClipPlayer>& fields)
{
    fields.Optional("clip", &ClipPlayer::clip);
    fields.Optional("loop", &ClipPlayer::loop);
    fields.Optional("alpha", &ClipPlayer::alpha);
    fields.Operation("Play", &ClipPlayer::Play);
    fields.Operation("Stop", &ClipPlayer::Stop);
}

Status ClipPlayer::Validate() const
{
    return FindComponent<Camera>() ? Status() : Fail("a clip player needs a Camera on its object");
}

void ClipPlayer::Stop()
{
    playing = false;
    time = 0;
}

void ClipPlayer::OnEnable()
{
    Use<Overlay>().OnDraw.Subscribe(this, &ClipPlayer::draw);
}

void ClipPlayer::OnDisable()
{
    Use<Overlay>().OnDraw.Unsubscribe(this);
}

void ClipPlayer::OnFrame()
{
    if (!playing || !clip)
        return;
    // A hitch, as when the first picture is drawn, must not swallow the clip's opening.
    time += std::min(Time::RealDelta(), Clock::LongestFrame);
    if (time < clip->seconds)
        return;
    // When looping, the surplus carries over, so a 2 second clip at 2.05 goes on from 0.05. Both
    // fields are settled before Finished is raised, so a handler that calls Play starts a stopped
    // clip from its beginning.
    time = loop ? Repeat(time, clip->seconds) : 0;
    playing = loop;
    Finished.Raise();
}

void ClipPlayer::draw(DrawList& list) const
{
    const Camera* camera = FindComponent<Camera>();
    if (!playing || !clip || !camera)
        return;
    const Rectangle screen = camera->PixelRectangle();
    // The height of the stage in pixels: 1920 by 1200 gives min(1200, 1080) = 1080.
    const float unit = std::min(screen.height, screen.width * 9 / 16);

    for (const MovieClip::Layer& layer : clip->layers) {
        // The three alphas multiply, and the clamp catches curves that overshoot 0 or 1.
        const Color color = layer.color.WithAlpha(Clamp01(layer.color.a * layer.alpha.Evaluate(time) * alpha));
        const Vector2 centre = screen.Center() + Vector2{layer.x.Evaluate(time), layer.y.Evaluate(time)} * unit;
        const float angle = Radians(layer.angle.Evaluate(time));
        const float aspect = static_cast<float>(layer.picture->Width()) / static_cast<float>(layer.picture->Height());
        const Vector2 up = Vector2{-std::sin(angle), std::cos(angle)} * (layer.height.Evaluate(time) * unit);
        // `up` turned a quarter clockwise: at angle 0, (0, 540) gives (540, 0), which the aspect
        // then widens.
        const Vector2 right = Vector2{up.y, -up.x} * aspect;

        // `u` and `v` serve as texture coordinates and, less a half, as offsets from the centre,
        // so the picture turns about its middle.
        const auto corner = [&](float u, float v) {
            return DrawVertex{centre + right * (u - 0.5f) + up * (v - 0.5f), {u, v}, color};
        };
        const DrawVertex corners[]{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
        constexpr std::uint32_t Indices[]{0, 1, 2, 0, 2, 3};
        if (color.a > 0)
            list.Add(corners, Indices, layer.picture.get(), screen);
    }
}

} // namespace engine
