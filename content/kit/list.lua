-- Small helpers for lists and records.
local list = {}

function list.map(items, change)
    local result = {}
    for i, item in ipairs(items) do result[i] = change(item, i) end
    return result
end

-- { make(1), ..., make(count) }
function list.times(count, make)
    local result = {}
    for i = 1, count do result[i] = make(i) end
    return result
end

function list.find(items, matches)
    for _, item in ipairs(items) do
        if matches(item) then return item end
    end
end

function list.join(...)
    local result = {}
    for _, items in ipairs { ... } do table.move(items, 1, #items, #result + 1, result) end
    return result
end

-- The item at `index`, counting round and round.
function list.cycle(items, index) return items[(index - 1) % #items + 1] end

-- A new record with the fields of all; the later ones win.
function list.merge(...)
    local result = {}
    for _, record in ipairs { ... } do
        for key, value in pairs(record) do result[key] = value end
    end
    return result
end

return list
