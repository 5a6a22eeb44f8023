/*
 * Declares the call that registers the visitors' classes; the registry is only forward-declared,
 * so including this stays cheap.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterVisitorClasses(engine::ClassRegistry& classes);
