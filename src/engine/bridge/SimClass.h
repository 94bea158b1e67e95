#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/bridge/JavaObject.h"
#include "engine/bridge/JavaRef.h"
#include "engine/bridge/JavaValue.h"

namespace engine {

/// The desktop's Java class: a name and the C++ functions that stand for its constructor,
/// static methods, static fields and instance methods. Handlers may run on any thread.
struct SimClass {
    using Constructor = std::function<JavaResult(const JavaArgs& args)>;
    using Static = std::function<JavaResult(const JavaArgs& args)>;
    using Field = std::function<JavaValue()>;
    using Method = std::function<JavaResult(const JavaObject& self, const JavaArgs& args)>;

    std::string name;
    Constructor constructor;  // none: the class cannot be constructed
    std::map<std::string, Static> statics;
    std::map<std::string, Field> fields;
    std::map<std::string, Method> methods;
};

/// An object of a simulated class: its class and the C++ state its methods work on. The state's
/// type is kept so a method can take another object's state only when it is of the right kind.
class SimInstance : public JavaRef {
public:
    SimInstance(const SimClass& klass, std::shared_ptr<void> state, const void* typeTag)
        : JavaRef(klass.name), mClass(klass), mState(std::move(state)), mTypeTag(typeTag) {}

    const SimClass& klass() const { return mClass; }
    template <class T>
    std::shared_ptr<T> StateAs() const {
        return mTypeTag == TypeTag<T>() ? std::static_pointer_cast<T>(mState) : nullptr;
    }

    template <class T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }

private:
    const SimClass& mClass;
    std::shared_ptr<void> mState;
    const void* mTypeTag;
};

/// The state of a simulated object of type T, or nullptr (null, another kind, not simulated).
template <class T>
std::shared_ptr<T> SimStateOf(const JavaObject& object) {
    const auto* instance = dynamic_cast<const SimInstance*>(object.ref().get());
    return instance ? instance->StateAs<T>() : nullptr;
}

}  // namespace engine
