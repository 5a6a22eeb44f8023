-- The components of a camera that the player looks through. `lens` holds fields of its Camera.
local list = require "kit.list"

return function(lens)
    -- Each camera has a profile of its own, since its adjuster remembers what it last put there.
    local profile = PostProfile {}
    return {
        Camera(list.merge({ fieldOfView = 50 }, lens or {})), MainCameraReference {}, AudioListener {},
        PostProcessing { profile = profile }, CameraBloomTimeOfDayAdjuster { myProfile = profile },
        VolumetricLightEffect {}, CameraVolumetricTimeOfDayAdjuster {},
        SettingBasedCamera {}, FPSCounter { showGUI = true, enabled = false },
    }
end
