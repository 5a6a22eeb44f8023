#pragma once

#include "engine/core/Result.h"
#include "engine/serialization/ObjectGraph.h"

#include <functional>
#include <optional>

/// Object graphs in the MS-NRBF binary format, as far as graph::Value reaches: objects with typed members, arrays of
/// objects, strings, booleans, and 32-bit integers and floats.
namespace engine::nrbf {

/// The bytes of one stream.
std::string Write(const graph::Object& root);

using ClassFilter = std::function<bool(const graph::ClassName&)>;

/// The root object of a stream, or none when its graph is empty. An object that is referred to twice is read twice.
///
/// The bytes may come from anywhere: a class that `accepts` turns down, a cycle, deep nesting, and a graph far larger
/// than its stream are errors, so that time and memory stay proportional to the number of bytes.
Result<std::optional<graph::Object>> Read(std::string_view bytes, const ClassFilter& accepts);

} // namespace engine::nrbf
