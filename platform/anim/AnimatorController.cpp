/*
 * Builds an AnimatorController from a parsed JSON content file and answers lookups in it.
 * AnimatorController::Read makes an empty controller and has a one-shot ControllerReader fill it
 * in place. Parameters come first, then the names of states and machines, then their contents,
 * because each step turns names into indexes that the earlier ones created. An index of -1 stands
 * for "not found", or for the root level where a machine is meant. Bad input goes to ContentFile's
 * Fail or Expected, and the code after those calls counts on them not returning.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/anim/detail/AnimationEvents.h"
#include "platform/anim/detail/ContentFile.h"
#include "platform/core/Content.h"

#include <cmath>
#include <filesystem>

namespace platform {

using anim_detail::ContentFile;

// Gives the same words ReadParameters accepts in a file, so a message about a wrong type uses the
// author's own vocabulary.
const char* AnimatorParameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    return "";
}

namespace {

// Reads a controller in two passes: first every state and machine by name, so
// transitions may name any of them, then what each holds.
class ControllerReader {
public:
    // Keeps references to both arguments, so the file and the controller must outlive the reader.
    // A reader serves one Read: the name list and the two counters are not reset.
    ControllerReader(const ContentFile& f, AnimatorController& c) : f_(f), c_(c) {}

    void Read() {
        const Json& root = f_.root();
        f_.CheckObject(root, "a controller",
                       {"type", "parameters", "defaultState", "states", "machines", "anyState"});
        // Must come before ReadLevel and the any-state transitions: conditions, blends and speed
        // parameters are looked up in c_.parameters and stored as indexes.
        if (const Json* p = ContentFile::Find(root, "parameters")) ReadParameters(*p);
        Collect(root, -1);
        // ReadDefault relies on this check. With at least one state, the root has a state of its
        // own or a machine that leads to one, so the search with machine -1 finds something and
        // does not get to the message that indexes c_.machines.
        if (c_.states.empty()) f_.Fail(root, "a controller needs at least one state");
        ReadLevel(root);
        ReadDefault(root, -1, c_.defaultTarget, c_.defaultIsMachine);
        if (const Json* any = ContentFile::Find(root, "anyState")) {
            if (!any->is_array()) f_.Expected(*any, "a list of transitions from any state");
            for (const Json& t : *any) c_.anyState.push_back(ReadTransition(t, Kind::AnyState));
        }
    }

private:
    // Which place a transition was written in. It decides the keys ReadTransition takes and
    // whether an exit time can stand in for a condition.
    enum class Kind { State, AnyState, Entry };

    // Takes a short form, "Speed": "float", and a long one, "Speed": {"type": "float", "default":
    // 1}. Parameters are appended in the order the JSON object yields them, and that position is
    // the index conditions and states keep.
    void ReadParameters(const Json& p) {
        if (!p.is_object()) f_.Expected(p, "an object of parameter names and their types");
        const std::string what = "a parameter type: \"float\", \"int\", \"bool\" or \"trigger\"";
        for (const auto& [name, v] : p.items()) {
            AnimatorParameter param;
            param.name = name;
            // In the short form the value itself is the type; the long form redirects the pointer
            // to its "type" member, so the code below handles both alike.
            const Json* type = &v;
            const Json* fallback = nullptr;
            if (v.is_object()) {
                f_.CheckObject(v, "a parameter", {"type", "default"});
                type = ContentFile::Find(v, "type");
                if (!type) f_.Fail(v, "the parameter '" + name + "' has no \"type\"");
                fallback = ContentFile::Find(v, "default");
            }
            const std::string t = f_.String(*type, what);
            if (t == "float") {
                param.type = AnimatorParameterType::Float;
                if (fallback) param.defaultFloat = f_.Number(*fallback, "a number");
            } else if (t == "int") {
                param.type = AnimatorParameterType::Int;
                // A number written as 2.0 is refused here too: the JSON library counts it as
                // floating point, not as an integer.
                if (fallback && !fallback->is_number_integer()) f_.Expected(*fallback, "a whole number");
                if (fallback) param.defaultInt = fallback->get<int>();
            } else if (t == "bool") {
                param.type = AnimatorParameterType::Bool;
                if (fallback) param.defaultBool = f_.Bool(*fallback, "true or false");
            } else if (t == "trigger") {
                param.type = AnimatorParameterType::Trigger;
                if (fallback) f_.Fail(*fallback, "a trigger has no default: it starts unset");
            } else {
                f_.Expected(*type, what);
            }
            c_.parameters.push_back(std::move(param));
        }
    }

    // Prefixes the name with the path of the machine holding it; at the root (-1) the path is the
    // bare name. The holder's own path must be set already, which is why Collect fills it in
    // before going down a level.
    std::string Path(int machine, const std::string& name) const {
        return machine < 0 ? name : c_.machines[static_cast<size_t>(machine)].path + "." + name;
    }

    // States and machines share one set of names across the whole controller, not one per level: a
    // state "Run" in two different machines is refused. Transitions refer to bare names, so Target
    // depends on a name meaning one thing.
    void Claim(const Json& nameAt, const std::string& name) {
        for (const auto& [taken, at] : names_)
            if (taken == name)
                f_.Fail(nameAt, "there is a state or machine '" + name + "' already (line " +
                                    std::to_string(f_.Line(*at)) + ")");
        names_.emplace_back(name, &nameAt);
    }

    // The "states" and "machines" of one level, with their names, depth first.
    void Collect(const Json& level, int machine) {
        if (const Json* states = ContentFile::Find(level, "states")) {
            if (!states->is_array()) f_.Expected(*states, "a list of states");
            for (const Json& s : *states) {
                f_.CheckObject(s, "a state",
                               {"name", "clip", "blend", "length", "loop", "speed", "speedParameter",
                                "events", "transitions", "behaviours"});
                const Json* name = ContentFile::Find(s, "name");
                if (!name) f_.Fail(s, "a state needs a \"name\"");
                // This reference lasts only until the next emplace_back on the vector, so the
                // state is completed within the loop step.
                AnimatorState& state = c_.states.emplace_back();
                state.name = f_.String(*name, "the name of the state");
                state.path = Path(machine, state.name);
                state.machine = machine;
                Claim(*name, state.name);
            }
        }
        if (const Json* machines = ContentFile::Find(level, "machines")) {
            if (!machines->is_array()) f_.Expected(*machines, "a list of sub-state machines");
            for (const Json& m : *machines) {
                f_.CheckObject(m, "a machine",
                               {"name", "states", "machines", "entry", "defaultState", "behaviours"});
                const Json* name = ContentFile::Find(m, "name");
                if (!name) f_.Fail(m, "a machine needs a \"name\"");
                // Last used before the recursive Collect below, which may add machines and move
                // the vector's elements.
                AnimatorMachine& made = c_.machines.emplace_back();
                made.name = f_.String(*name, "the name of the machine");
                made.path = Path(machine, made.name);
                made.parent = machine;
                Claim(*name, made.name);
                // The index of the machine just added becomes the parent of what is inside it. A
                // parent therefore has a smaller index than its children, and climbing parents
                // ends at -1.
                Collect(m, static_cast<int>(c_.machines.size()) - 1);
            }
        }
    }

    // What the states and machines of one level hold, in the order Collect found them.
    void ReadLevel(const Json& level) {
        // Has to visit levels exactly as Collect did: a level's states, then its machines, each in
        // full before the next. With states A and B at the root, and a machine M holding C and a
        // machine N holding D, the states are numbered A 0, B 1, C 2, D 3 and the machines M 0, N
        // 1. Changing the order in one method alone would put contents on the wrong state.
        if (const Json* states = ContentFile::Find(level, "states"))
            for (const Json& s : *states) ReadState(s, c_.states[static_cast<size_t>(nextState_++)]);
        if (const Json* machines = ContentFile::Find(level, "machines"))
            for (const Json& m : *machines) {
                // Taken before ReadLevel(m), which moves nextMachine_ on for the machines nested
                // in this one.
                const int index = nextMachine_++;
                // The reference survives the recursion because this pass adds no states or
                // machines; it only fills in those that Collect made.
                AnimatorMachine& made = c_.machines[static_cast<size_t>(index)];
                ReadLevel(m);
                ReadDefault(m, index, made.defaultTarget, made.defaultIsMachine);
                if (const Json* entry = ContentFile::Find(m, "entry")) {
                    if (!entry->is_array()) f_.Expected(*entry, "a list of entry transitions");
                    for (const Json& t : *entry) {
                        made.entry.push_back(ReadTransition(t, Kind::Entry));
                        // Entry transitions may lead several levels down but not out of the
                        // machine, nor back to the machine itself.
                        if (!Inside(made.entry.back(), index))
                            f_.Fail(t, "an entry transition of '" + made.name +
                                           "' goes to a state or machine inside it");
                    }
                }
                if (const Json* b = ContentFile::Find(m, "behaviours")) made.behaviours = ReadBehaviours(*b);
            }
    }

    // A level's "defaultState": one of its own states or machines; else its first state, else its first
    // machine.
    void ReadDefault(const Json& level, int machine, int& target, bool& isMachine) {
        if (const Json* d = ContentFile::Find(level, "defaultState")) {
            const std::string name = f_.String(*d, "the name of a state or machine");
            // Parent is asked only once Target has found something, as it indexes by the result. A
            // name from a deeper level is refused: with "Pose2" inside the machine "Poses", the
            // root's default can be "Poses" but not "Pose2".
            if (!Target(name, target, isMachine) || Parent(target, isMachine) != machine)
                f_.Fail(*d, "no state or machine '" + name + "' at this level");
            return;
        }
        for (size_t i = 0; i < c_.states.size(); ++i)
            if (c_.states[i].machine == machine) {
                target = static_cast<int>(i);
                isMachine = false;
                return;
            }
        // A level with no states of its own starts in its first direct child machine. The parent
        // test is needed because the vector also holds the machines of other levels.
        for (size_t i = 0; i < c_.machines.size(); ++i)
            if (c_.machines[i].parent == machine) {
                target = static_cast<int>(i);
                isMachine = true;
                return;
            }
        f_.Fail(level, "the machine '" + c_.machines[static_cast<size_t>(machine)].name + "' has no states");
    }

    // For a machine as target the climb begins at its parent, so a machine does not count as
    // inside itself. For a state it begins at the machine holding the state.
    bool Inside(const AnimatorTransition& t, int machine) const {
        if (!t.toMachine) return c_.InMachine(t.target, machine);
        for (int m = c_.machines[static_cast<size_t>(t.target)].parent; m >= 0;
             m = c_.machines[static_cast<size_t>(m)].parent)
            if (m == machine) return true;
        return false;
    }

    int Parent(int target, bool isMachine) const {
        return isMachine ? c_.machines[static_cast<size_t>(target)].parent
                         : c_.states[static_cast<size_t>(target)].machine;
    }

    // Looks among the states first, then the machines, by bare name and not by path. When neither
    // has the name it returns false with target at -1, and isMachine is then true without meaning
    // anything.
    bool Target(const std::string& name, int& target, bool& isMachine) const {
        target = c_.FindState(name);
        isMachine = target < 0;
        if (isMachine)
            for (size_t i = 0; i < c_.machines.size(); ++i)
                if (c_.machines[i].name == name) target = static_cast<int>(i);
        return target >= 0;
    }

    // Returns an index into c_.clips, loading the clip if need be. The file is looked for before
    // loading, unless the asset database already knows the path, so a missing clip is reported at
    // its place in the controller file.
    int Clip(const Json& at) {
        const std::string path = f_.String(at, "the content path of a clip");
        if (!AssetDatabase::Find(path) && !std::filesystem::exists(Content::Path(path + ".json")))
            f_.Fail(at, "no clip '" + path + "' (" + Content::Path(path + ".json") + " does not exist)");
        auto* clip = dynamic_cast<AnimationClip*>(AssetDatabase::Load(path));
        // The cast gives null both for an asset of another type and for a null from Load, so both
        // end here.
        if (!clip) f_.Fail(at, "'" + path + "' is not a clip");
        // States and blend motions that load the same clip object share one entry.
        for (size_t i = 0; i < c_.clips.size(); ++i)
            if (c_.clips[i].get() == clip) return static_cast<int>(i);
        c_.clips.emplace_back(clip);
        return static_cast<int>(c_.clips.size()) - 1;
    }

    // The type must match exactly, with no conversion: an int parameter is refused where a float
    // is asked for, as for a blend or a speed.
    int Parameter(const Json& at, const std::string& name, AnimatorParameterType type) const {
        const int p = c_.FindParameter(name);
        if (p < 0) f_.Fail(at, "no parameter '" + name + "'");
        if (c_.parameters[static_cast<size_t>(p)].type != type)
            f_.Fail(at, "'" + name + "' is a " +
                            AnimatorParameterTypeName(c_.parameters[static_cast<size_t>(p)].type) +
                            ", not a " + AnimatorParameterTypeName(type));
        return p;
    }

    const AnimationClip& ClipAt(int index) const { return *c_.clips[static_cast<size_t>(index)]; }

    void ReadState(const Json& s, AnimatorState& state) {
        const Json* clip = ContentFile::Find(s, "clip");
        const Json* blend = ContentFile::Find(s, "blend");
        const Json* length = ContentFile::Find(s, "length");
        if (clip && blend) f_.Fail(*blend, "a state plays a \"clip\" or a \"blend\", not both");
        // "length" is for a state without clips, such as one that only waits or carries events.
        if (length && (clip || blend)) f_.Fail(*length, "a state with clips takes its length from them");
        if (clip) {
            state.clip = Clip(*clip);
            state.loop = ClipAt(state.clip).loop;
        } else if (blend) {
            ReadBlend(*blend, state);
            // front() is valid here because ReadBlend refuses an empty list of motions. The first
            // motion decides looping for the whole blend.
            state.loop = ClipAt(state.blend.front().clip).loop;
        } else if (length) {
            state.length = f_.NumberAtLeast(*length, 0.0f, true, "a length in seconds, more than 0");
        }
        // Read after the clip or blend, so that an explicit "loop" overrides what the clip says.
        if (const Json* v = ContentFile::Find(s, "loop")) state.loop = f_.Bool(*v, "true or false");
        if (const Json* v = ContentFile::Find(s, "speed"))
            state.speed = f_.Number(*v, "a speed (1 is as keyed)");
        if (const Json* v = ContentFile::Find(s, "speedParameter"))
            state.speedParameter =
                Parameter(*v, f_.String(*v, "the name of a float parameter"), AnimatorParameterType::Float);
        // Needs the clip and length from above. A single clip gives its own length and a state
        // without clips its "length"; a blend passes 0 rather than the length of any one motion.
        if (const Json* v = ContentFile::Find(s, "events"))
            state.events = anim_detail::ReadEvents(
                f_, *v, state.clip >= 0 ? ClipAt(state.clip).length : (blend ? 0.0f : state.length));
        if (const Json* t = ContentFile::Find(s, "transitions")) {
            if (!t->is_array()) f_.Expected(*t, "a list of transitions");
            for (const Json& each : *t) state.transitions.push_back(ReadTransition(each, Kind::State));
        }
        if (const Json* b = ContentFile::Find(s, "behaviours")) state.behaviours = ReadBehaviours(*b);
    }

    void ReadBlend(const Json& b, AnimatorState& state) {
        f_.CheckObject(b, "a blend", {"parameter", "motions"});
        const Json* parameter = ContentFile::Find(b, "parameter");
        if (!parameter) f_.Fail(b, "a blend needs the \"parameter\" it follows");
        state.blendParameter = Parameter(*parameter, f_.String(*parameter, "the name of a float parameter"),
                                         AnimatorParameterType::Float);
        const Json* motions = ContentFile::Find(b, "motions");
        if (!motions || !motions->is_array() || motions->empty())
            f_.Expected(motions ? *motions : b, "a list of motions [{\"clip\": ..., \"threshold\": ...}]");
        for (const Json& m : *motions) {
            f_.CheckObject(m, "a motion", {"clip", "threshold"});
            const Json* clip = ContentFile::Find(m, "clip");
            const Json* threshold = ContentFile::Find(m, "threshold");
            if (!clip || !threshold) f_.Fail(m, "a motion needs a \"clip\" and a \"threshold\"");
            BlendMotion motion{Clip(*clip), f_.Number(*threshold, "a threshold of the parameter")};
            // Strictly rising, so the motions are sorted and two neighbours are never 0 apart: 0,
            // 0.5, 0.5 is refused at the third. The same clip may still appear under different
            // thresholds.
            if (!state.blend.empty() && motion.threshold <= state.blend.back().threshold)
                f_.Fail(*threshold, "the thresholds must rise from motion to motion");
            state.blend.push_back(motion);
        }
    }

    // "Speed > 0.5", "count == 2", "Crouched", "!Crouched" (spaces around the comparison optional).
    AnimatorCondition ReadCondition(const Json& at) {
        const std::string text =
            f_.String(at, "a condition such as \"Speed > 0.5\", \"Crouched\" or \"!Crouched\"");
        auto trim = [](std::string v) {
            // For a string of spaces only, the first erase empties it; in the second, npos + 1
            // wraps to 0, which is a valid position in an empty string.
            v.erase(0, v.find_first_not_of(' '));
            v.erase(v.find_last_not_of(' ') + 1);
            return v;
        };
        // The search starts past leading spaces and '!', so a negation is not taken for an
        // operator. "Speed > 0.5" gives opAt 6, name "Speed", op ">" and number "0.5". "!Crouched"
        // has no operator, so opAt is npos and the whole text becomes the name, its '!' removed
        // further down.
        const size_t opAt = text.find_first_of("<>=!", text.find_first_not_of(" !"));
        std::string name = trim(text.substr(0, opAt));
        std::string op, number;
        if (opAt != std::string::npos) {
            // Takes the whole run of operator characters, so "Speed >= 0.5" yields ">=" and is
            // refused as unknown instead of being read as ">" with a number "= 0.5".
            const size_t opEnd = text.find_first_not_of("<>=!", opAt);
            op = text.substr(opAt, opEnd - opAt);
            number = trim(opEnd == std::string::npos ? "" : text.substr(opEnd));
        }
        AnimatorCondition c;
        auto refuse = [&](const std::string& why) { f_.Fail(at, "'" + text + "': " + why); };
        if (!op.empty() && number.empty()) refuse("expected a number after '" + op + "'");
        const bool negated = !name.empty() && name[0] == '!';
        if (negated) name.erase(0, 1);
        c.parameter = c_.FindParameter(name);
        if (c.parameter < 0) refuse("no parameter '" + name + "'");
        const AnimatorParameterType type = c_.parameters[static_cast<size_t>(c.parameter)].type;
        // Without an operator the parameter must be a bool or a trigger. Both use Mode::If, and
        // only a bool can have IfNot.
        if (op.empty()) {
            if (type != AnimatorParameterType::Bool && type != AnimatorParameterType::Trigger)
                refuse("'" + name + "' is a " + AnimatorParameterTypeName(type) +
                       ": compare it with a number");
            if (negated && type == AnimatorParameterType::Trigger) refuse("a trigger cannot be negated");
            c.mode = negated ? AnimatorCondition::Mode::IfNot : AnimatorCondition::Mode::If;
            return c;
        }
        if (negated) refuse("'!' goes only before a bool");
        if (type != AnimatorParameterType::Float && type != AnimatorParameterType::Int)
            refuse("'" + name + "' is a " + AnimatorParameterTypeName(type) + ": it takes no comparison");
        size_t used = 0;
        // A throw, for text that is no number or one too large for a float, leaves `used` at 0 and
        // is refused below with the condition quoted. Comparing `used` with the size also catches
        // trailing text: "0.5x" stops after 3 of 4 characters.
        try {
            c.threshold = std::stof(number, &used);
        } catch (const std::exception&) {
        }
        if (used == 0 || used != number.size()) refuse("'" + number + "' is not a number");
        if (op == ">") {
            c.mode = AnimatorCondition::Mode::Greater;
        } else if (op == "<") {
            c.mode = AnimatorCondition::Mode::Less;
        } else if (op == "==" || op == "!=") {
            if (type != AnimatorParameterType::Int) refuse("a float compares only with > or <");
            // Only equality needs a whole number; "count > 1.5" is accepted for an int, "count ==
            // 1.5" is not.
            if (c.threshold != std::floor(c.threshold)) refuse("an int compares with a whole number");
            c.mode = op == "==" ? AnimatorCondition::Mode::Equals : AnimatorCondition::Mode::NotEqual;
        } else {
            refuse("unknown comparison '" + op + "' (it takes >, <, == or !=)");
        }
        return c;
    }

    AnimatorTransition ReadTransition(const Json& t, Kind kind) {
        // The key lists are what keep "canTransitionToSelf" to any-state transitions and timing
        // out of entry transitions; the code below reads those keys without looking at the kind
        // again.
        if (kind == Kind::Entry)
            f_.CheckObject(t, "an entry transition", {"to", "when"});
        else if (kind == Kind::AnyState)
            f_.CheckObject(t, "a transition",
                           {"to", "when", "exitTime", "duration", "offset", "canTransitionToSelf"});
        else
            f_.CheckObject(t, "a transition", {"to", "when", "exitTime", "duration", "offset"});
        AnimatorTransition out;
        const Json* to = ContentFile::Find(t, "to");
        if (!to) f_.Fail(t, "a transition needs the state or machine it goes \"to\"");
        const std::string name = f_.String(*to, "the name of a state or machine");
        // Target finds states and machines at any level, including ones written later in the file,
        // since Collect has already named them all.
        if (!Target(name, out.target, out.toMachine)) f_.Fail(*to, "no state or machine '" + name + "'");
        // A single condition may stand without a list. An empty list adds nothing and counts as no
        // condition in the check at the end.
        if (const Json* when = ContentFile::Find(t, "when")) {
            if (when->is_string()) {
                out.conditions.push_back(ReadCondition(*when));
            } else {
                if (!when->is_array()) f_.Expected(*when, "a condition or a list of conditions");
                for (const Json& c : *when) out.conditions.push_back(ReadCondition(c));
            }
        }
        if (const Json* v = ContentFile::Find(t, "exitTime")) {
            // Kept apart from the value because 0 is a valid exit time.
            out.hasExitTime = true;
            out.exitTime = f_.NumberAtLeast(*v, 0.0f, false, "a normalised exit time, 0 or more");
        }
        if (const Json* v = ContentFile::Find(t, "duration"))
            out.duration = f_.NumberAtLeast(*v, 0.0f, false, "a blend duration in seconds, 0 or more");
        if (const Json* v = ContentFile::Find(t, "offset")) {
            out.offset = f_.NumberAtLeast(*v, 0.0f, false, "a normalised start time, 0 to 1");
            // NumberAtLeast covers only the lower bound. An offset of exactly 1 is allowed.
            if (out.offset > 1.0f) f_.Expected(*v, "a normalised start time, 0 to 1");
        }
        if (const Json* v = ContentFile::Find(t, "canTransitionToSelf"))
            out.canTransitionToSelf = f_.Bool(*v, "true or false");
        // A transition with neither would have nothing to wait for. {"to": "Idle"} is refused,
        // {"to": "Idle", "exitTime": 0} is accepted, and an entry transition must have a
        // condition.
        if (out.conditions.empty() && (kind == Kind::Entry || !out.hasExitTime))
            f_.Fail(t, kind == Kind::Entry ? "an entry transition needs a condition (\"when\")"
                                           : "a transition needs a condition (\"when\") or an \"exitTime\"");
        return out;
    }

    // Checks each behaviour's type and fields now but stores only a description of it: the type,
    // the field values and the place to name in messages.
    std::vector<BehaviourSpec> ReadBehaviours(const Json& list) {
        if (!list.is_array()) f_.Expected(list, "a list of behaviours [{\"type\": ..., \"fields\": {...}}]");
        std::vector<BehaviourSpec> out;
        for (const Json& b : list) {
            f_.CheckObject(b, "a behaviour", {"type", "fields"});
            const Json* type = ContentFile::Find(b, "type");
            if (!type) f_.Fail(b, "a behaviour needs its \"type\"");
            const std::string name = f_.String(*type, "the registered name of a state-machine behaviour");
            const TypeInfo* info = TypeRegistry::Instance().Find(name);
            if (!info || !StateMachineBehaviour::IsBehaviourType(*info))
                f_.Fail(*type, "no state-machine behaviour named '" + name + "'");
            // Without "fields" the spec keeps this empty object and the place of the behaviour
            // itself.
            BehaviourSpec spec{info, Json::object(), f_.Spot(b)};
            if (const Json* fields = ContentFile::Find(b, "fields")) {
                if (!fields->is_object()) f_.Expected(*fields, "an object of field values");
                // The result is not kept; the call is made for its checks. The place passed is
                // still the behaviour's, and moves to its fields only once they are accepted.
                StateMachineBehaviour::Create(*info, *fields, spec.spot,
                                              &f_);  // refuses bad fields here, with their place
                spec.fields = *fields;
                spec.spot = f_.Spot(*fields);
            }
            out.push_back(std::move(spec));
        }
        return out;
    }

    const ContentFile& f_;
    AnimatorController& c_;
    // Each name with the JSON node it was read from, which lets Claim give the line of the earlier
    // use. The pointers lead into the file's own tree.
    std::vector<std::pair<std::string, const Json*>> names_;
    // The next state and machine ReadLevel will fill. They run on across the recursion instead of
    // restarting at each level, to match the indexes Collect gave out.
    int nextState_ = 0;
    int nextMachine_ = 0;
};

}  // namespace

// The index returned is what conditions and states store, so the order of `parameters` must not
// change once a controller has been read.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares the state's own name, not its path: for the state at "Poses.Pose2" the name to give is
// "Pose2".
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Climbs from the machine holding the state through its parents, so a state counts as inside each
// machine around it at whatever depth. `state` must be a valid index; a `machine` of -1 gives
// false, even for a state at the root.
bool AnimatorController::InMachine(int state, int machine) const {
    for (int m = states[static_cast<size_t>(state)].machine; m >= 0;
         m = machines[static_cast<size_t>(m)].parent)
        if (m == machine) return true;
    return false;
}

// The controller is returned only after the reader has finished. If reading throws, the unique_ptr
// destroys the half-filled one and the caller gets nothing.
std::unique_ptr<AnimatorController> AnimatorController::Read(const ContentFile& file) {
    auto controller = std::make_unique<AnimatorController>();
    ControllerReader(file, *controller).Read();
    return controller;
}

VELMOOR_ASSET(AnimatorController, Asset) {}

}  // namespace platform
