return Object "Microphone" {
    position = { 0, 4, 0 }, require("kit.sounds").loudspeakers { volume = 0.8 }, AudioEcho { delay = 0.3 },
}
