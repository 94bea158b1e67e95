/*
 * Makes a live copy of a template in the active scene. Build walks the node tree and creates
 * objects and components, noting each component together with its authored source; once the tree
 * is complete and attached to its parent, LoadFields goes through those notes and hands each
 * component a reader rooted at the copy. All of this happens inside one creation batch.
 */
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// Builds the objects and components first and loads the fields afterwards, so a field may point
/// at any object of the copy, wherever it sits in the tree.
class CopyBuilder {
public:
    explicit CopyBuilder(const Template& source) : mSource(source) {}

    // Creates the node's object, then its components, then its children by recursion, so pending
    // components are listed parent before child and in authored order. Returns the new object; the
    // recursive calls ignore it because the parent transform already links the child.
    GameObject* Build(const TemplateNode& node, Transform* parent, std::string name) {
        GameObject* go = GameObject::Create(std::move(name), parent);
        go->tag = node.tag;
        go->layer = node.layer;
        Transform& t = go->transform();
        t.SetLocalPosition(node.position);
        t.SetLocalEulerAngles(node.euler);
        t.SetLocalScale(node.scale);
        for (const TemplateComponent& c : node.components)
            AddComponent(*go, c);
        for (const TemplateNode& child : node.children)
            Build(child, &t, child.name);
        // Components are not awake yet, so this only records the flag.
        go->SetActive(node.active);
        return go;
    }

    // Must run after the outermost Build has returned, or references to objects not yet created
    // would fail. Every component gets the same root, so its paths start at the top of the copy
    // and not at its own object.
    void LoadFields(GameObject* root) const {
        for (const Pending& p : mPending)
            p.component->LoadFields(
                FieldReader(p.source->fields, root, p.source->type + " in " + mSource.name));
    }

private:
    // Both pointers are borrowed: source points into the template and component at the instance
    // handed to its object, so the builder must not outlive either.
    struct Pending {
        const TemplateComponent* source;
        Component* component;
    };

    void AddComponent(GameObject& go, const TemplateComponent& c) {
        std::unique_ptr<Component> component = ComponentRegistry::Create(c.type);
        if (!component) {
            if (!c.reportedUnknown)
                Log::Error("Template " + mSource.name + ": unknown component type '" + c.type + "' on '" +
                           go.name + "' skipped");
            // The mark sits on the template's component, so a template copied a hundred times logs
            // an unknown type once, not a hundred times.
            c.reportedUnknown = true;
            return;
        }
        // The object takes ownership, and the raw pointer it returns is kept for the field pass.
        mPending.push_back({&c, go.AddComponent(std::move(component))});
    }

    const Template& mSource;
    std::vector<Pending> mPending;
};

}  // namespace

GameObject* Instantiate(const Template* source, Transform* parent, bool worldPositionStays) {
    if (!source) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    Scene* scene = Scene::Active();
    if (!scene) {
        Log::Error("Instantiate: no active scene for " + source->name);
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // Declared before the builder and scoped to this block, so the batch closes last, after
        // parenting and field loading are done.
        Scene::CreationBatch batch(*scene);
        CopyBuilder builder(*source);
        // Only the root is renamed, "Hero" to "Hero(Clone)"; descendants keep their names, which
        // the authored paths depend on.
        root = builder.Build(source->root, nullptr, source->root.name + "(Clone)");
        // The root is built without a parent and attached here, so that worldPositionStays applies
        // to the authored position, rotation and scale.
        if (parent) root->transform().SetParent(parent, worldPositionStays);
        builder.LoadFields(root);
    }
    return root;
}

}  // namespace engine
