#pragma once

namespace engine {

/// For a component beside a collider that the player can press in the main camera's view. The nearest collider that is
/// no trigger gets the press, unless the interface took it, and keeps it wherever the pointer goes; such a drag turns
/// no camera. Disabled components are not told.
class PointerListener {
public:
    virtual void OnPointerPress() {}
    /// In each frame between press and release.
    virtual void OnPointerDrag() {}
    /// The pointer was released on the collider that it pressed. The release follows.
    virtual void OnPointerClick() {}
    /// Comes after every press, even if the listener has been switched off since, so that nothing stays held.
    virtual void OnPointerRelease() {}

protected:
    ~PointerListener() = default;
};

} // namespace engine
