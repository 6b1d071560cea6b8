/*
 * Supplies the empty default hooks of state-machine behaviours and makes behaviour objects from
 * controller data. IsBehaviourType is the gate and must accept a type before Create is given it.
 * Create then reads the fields through reflection, with a load context that refuses references to
 * scene objects.
 */
#include "platform/anim/StateMachineBehaviour.h"

#include "platform/anim/detail/ContentFile.h"

namespace platform {

namespace {
// Behaviours live in controllers, which are assets: their fields may not name scene objects.
class BehaviourLoadContext : public LoadContext {
public:
    using LoadContext::LoadContext;
    void Defer(const Json& ref, std::function<std::string(GameObject*)>) override {
        Fail("a value; a state-machine behaviour cannot refer to scene objects", ref);
    }
};
}  // namespace

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&) {}
void StateMachineBehaviour::OnStateMachineEnter(Animator&, std::string_view) {}
void StateMachineBehaviour::OnStateMachineExit(Animator&, std::string_view) {}

bool StateMachineBehaviour::IsBehaviourType(const TypeInfo& type) {
    const TypeInfo* base = TypeRegistry::Instance().Of<StateMachineBehaviour>();
    // A type registered without a create function is refused, since Create calls that function
    // unchecked.
    return base && type.kind == TypeInfo::Kind::Object && type.create && type.IsA(*base);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const TypeInfo& type, const Json& fields,
                                                                     const std::string& where,
                                                                     const anim_detail::ContentFile* file) {
    // IsBehaviourType has vouched for the type, so the object made is one.
    std::unique_ptr<StateMachineBehaviour> made(static_cast<StateMachineBehaviour*>(type.create().release()));
    for (const auto& [name, value] : fields.items()) {
        // Each field gets its own context, so an error points at that field's value when the file
        // is known, and at `where` otherwise.
        BehaviourLoadContext ctx(file ? file->Spot(value) : where);
        ctx.component = type.name;
        ctx.field = name;
        if (!ReadObjectField(*made, type, name, value, ctx))
            ctx.Fail(type.name + " has no field '" + name + "'");
    }
    return made;
}

// IsBehaviourType looks this entry up as the base; without it every type would be refused.
VELMOOR_STATE_BEHAVIOUR(StateMachineBehaviour, Object) {}

}  // namespace platform
