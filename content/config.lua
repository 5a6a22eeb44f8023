-- The application's configuration. Each section is read by the code that it is for.
local config = {}

-- The names by which content and code know the 32 layers.
config.layers = {
    Default = 0,
    Interface = 5,
}

return config
