/*
 * Reads, copies and runs the calls that content binds to an event. Reading settles each target
 * component and checks the argument's type, because Invoke later passes arguments as untyped
 * pointers and checks nothing. A call keeps its operation by name, and the field table is asked
 * for it again at each copy and invocation.
 */
#include "engine/scene/BindableEvent.h"

namespace engine {
namespace {

FieldTable::BoundOperation FindOperation(Component& target, std::string_view name)
{
    // The cast to void* gives the address of the most derived object, whichever base the reference
    // came through.
    return target.GetClass()->GetFields().FindOperation(dynamic_cast<void*>(&target), name);
}

/// The component itself, or an object's first component that lists the operation.
Component* FindTarget(SceneItem& item, std::string_view operation)
{
    // Given an object, every component is tried in order; given a component, only that one is, so
    // a sibling with the same operation is never taken.
    for (const std::unique_ptr<Component>& component : item.GetObject().Components())
        if ((&item == &item.GetObject() || &item == component.get()) && FindOperation(*component, operation).operation)
            return component.get();
    return nullptr;
}

} // namespace

void Bindings::Read(const Value& value, Reader& reader, const std::type_info* argumentType)
{
    if (!value.ClassName().empty())
        return readCall(value, reader, argumentType);
    for (const Value& call : reader.List(value)) {
        const Reader::Step step(reader, calls.size());
        readCall(call, reader, argumentType);
    }
}

void Bindings::readCall(const Value& value, Reader& reader, const std::type_info* argumentType)
{
    if (value.ClassName() != "Call")
        return reader.Expected("Call(target, operation)", value);
    Ref<SceneItem> item;
    std::string name;
    reader.Required(value, "target", item);
    reader.Required(value, "operation", name);
    if (!item)
        return;
    Component* target = FindTarget(*item, name);
    if (!target)
        return reader.Fail("{} has no operation {}", item->Path(), name);

    const FieldTable::Operation& operation = *FindOperation(*target, name).operation;
    // The name is taken from the field table, since Call holds only a view and the local string
    // ends with this method.
    Call call{target, operation.name};
    if (const Value& argument = value["argument"]; !argument.IsNil()) {
        if (!operation.argumentType)
            return reader.Fail("{} takes no argument", name);
        call.argument = operation.makeArgument();
        operation.argumentType->read(call.argument.get(), argument, reader);
    } else if (operation.argumentType && (!argumentType || *argumentType != operation.argumentType->type)) {
        // Without an argument of its own, the call relies on the event's, and the types must be
        // identical: an operation that takes a float cannot be bound to an event that raises an
        // int.
        return reader.Fail("{} needs an argument", name);
    }
    calls.push_back(std::move(call));
}

void Bindings::CopyFrom(const Bindings& other, Copier& copier)
{
    calls.clear();
    for (const Call& original : other.calls) {
        // Calls whose target is gone are dropped from the copy.
        if (!original.target)
            continue;
        Call& call = calls.emplace_back(Call{{}, original.operation});
        Codec<Ref<Component>>::Copy(call.target, original.target, copier);
        if (original.argument) {
            const FieldTable::Operation& operation = *FindOperation(*original.target, original.operation).operation;
            // The copy gets storage of its own, so the two calls do not share one argument.
            call.argument = operation.makeArgument();
            operation.argumentType->copy(call.argument.get(), original.argument.get(), copier);
        }
    }
}

void Bindings::Invoke(const void* eventArgument) const
{
    for (const Call& call : calls) {
        if (!call.target)
            continue;
        const auto [operation, instance] = FindOperation(*call.target, call.operation);
        // An argument written in content wins over the event's. An operation that takes none is
        // still handed the event's pointer, which is null for an event without an argument.
        operation->invoke(instance, operation->member, call.argument ? call.argument.get() : eventArgument);
    }
}

} // namespace engine
