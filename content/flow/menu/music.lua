local intro = AudioSource { clip = "sound/menu/intro", playOnEnable = false }
local loop = AudioSource { clip = "sound/menu/loop", playOnEnable = false, loop = true }

return Object "Music" { intro, loop, MenuBackgroundMusicPlayer { startSource = intro, loopSource = loop } }
