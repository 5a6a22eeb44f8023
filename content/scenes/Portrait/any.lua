-- A ride on the square, for the tool that renders its previews.
return {
    (require("kit.rides").place(...)),
    require "kit.park.backdrop" (),
    Object "Sun" { rotation = { 34, 32, 0 }, Light { type = "Sun", color = "#fff3df", shadows = "Soft" },
        Atmosphere { sky = Material { shader = "Sky" } } },
    Object "Portrait camera" { tag = "MainCamera", position = { 0, 8, -30 }, Camera {}, PostProcessing {},
        VolumetricLightEffect {} },
}
