-- The animators that the display's components expect, made of poses and short cross-fades.
local motions = {}

function motions.pose(tracks) return AnimationClip { tracks = tracks } end

-- Two poses, and the triggers that lead to them: { open = trigger, close = trigger, opened = tracks, closed = tracks }.
function motions.twoWay(spec)
    return Animator { realTime = true, graph = AnimationGraph {
        triggers = { spec.open, spec.close }, start = "Closed",
        states = { Closed = motions.pose(spec.closed), Open = motions.pose(spec.opened) },
        transitions = {
            { to = "Open", when = spec.open, duration = spec.seconds or 0.18 },
            { to = "Closed", when = spec.close, duration = spec.seconds or 0.12 },
        },
    } }
end

-- For the panel of a TabItem, which needs a CanvasGroup: it fades in from an offset, and lights the button at a path.
function motions.tabPanel(from, buttonPath)
    local function tracks(open)
        return {
            ["."] = { ["CanvasGroup.alpha"] = open and 1 or 0, ["Rect.position"] = open and { 0, 0 } or from },
            [buttonPath] = { ["Button.marked"] = open },
        }
    end
    return motions.twoWay { open = "OnClick", close = "closepanel", opened = tracks(true), closed = tracks(false) }
end

-- Two poses, chosen by a flag.
function motions.flag(name, start, whenTrue, whenFalse, seconds)
    return Animator { realTime = true, graph = AnimationGraph {
        parameters = { [name] = start }, start = start and "True" or "False",
        states = { True = motions.pose(whenTrue), False = motions.pose(whenFalse) },
        transitions = {
            { to = "True", when = { [name] = true }, duration = seconds },
            { to = "False", when = { [name] = false }, duration = seconds },
        },
    } }
end

return motions
