#pragma once

#include "engine/platform/Screenshot.h"

/// Pictures of one size in rows, filled from the top left.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : columns(columns) {}

    void Add(const engine::Screenshot& picture);
    engine::Status SavePng(const std::filesystem::path& path) const { return sheet.SavePng(path); }

private:
    int columns;
    int count = 0;
    engine::Screenshot sheet;
};
