/*
 * Turns the flat bone list into pairs, tips and two lookups keyed by node identity, which
 * ChildrenOf and ParentOf then read without walking the hierarchy.
 */
#include "game/characters/character_bone_mapping.h"

#include <set>

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;
using ::Engine::Transform;

void CharacterBoneMapping::Describe(::Engine::TypeBuilder<CharacterBoneMapping>& t) {
    t.Field("_transforms", &CharacterBoneMapping::_transforms).SerializeField();
}

void CharacterBoneMapping::BuildBonesMap() {
    _bones.clear();
    _tips.clear();
    if (_transforms.empty()) return;
    // Collected in a separate first pass because a child may stand later in the list than its
    // parent.
    std::set<const ::Engine::ObjectLife*> listed;
    for (const Ref<Transform>& node : _transforms)
        if (node) listed.insert(node.Identity());
    // With hips > spine > head all listed, the pairs are (hips, spine) and (spine, head) and the
    // only tip is head. With spine left out there is no pair, and hips and head are both tips.
    for (const Ref<Transform>& node : _transforms) {
        if (!node) continue;
        std::vector<Ref<Transform>> children;
        for (int i = 0; i < node->childCount(); ++i) {
            const Ref<Transform> child = node->GetChild(i);
            if (listed.count(child.Identity()) == 0) continue;
            children.push_back(child);
            _childToParentMap[child.Identity()] = node;
            _bones.push_back({node, child});
        }
        auto& known = _prentToChildrenMap[node.Identity()];
        known.insert(known.end(), children.begin(), children.end());
        if (children.empty()) _tips.push_back(node);
    }
}

std::vector<Ref<Transform>> CharacterBoneMapping::ChildrenOf(const Ref<Transform>& node) const {
    const auto found = _prentToChildrenMap.find(node.Identity());
    return found != _prentToChildrenMap.end() ? found->second : std::vector<Ref<Transform>>{};
}

// A listed root has no entry here, so it gives an empty reference, as an unlisted node does.
Ref<Transform> CharacterBoneMapping::ParentOf(const Ref<Transform>& node) const {
    const auto found = _childToParentMap.find(node.Identity());
    return found != _childToParentMap.end() ? found->second : Ref<Transform>();
}

}  // namespace Game::Scripts::Runtime::Characters
