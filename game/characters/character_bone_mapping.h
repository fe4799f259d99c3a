#pragma once
// CharacterBoneMapping: maps a designer list of bone nodes into parent/child pairs, the tips (nodes
// without a listed child) and the two lookups between them. Only direct children count.
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "game/characters/character_module.h"

namespace Game::Scripts::Runtime::Characters {

struct TransformPair {
    ::Engine::Ref<::Engine::Transform> First;   // parent
    ::Engine::Ref<::Engine::Transform> Second;  // child
};

class CharacterBoneMapping : public CharacterModule {
    ENGINE_TYPE(CharacterBoneMapping, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterBoneMapping",
                "Game.Scripts")

public:
    using NodeMap = std::map<const ::Engine::ObjectLife*, std::vector<::Engine::Ref<::Engine::Transform>>>;

    void Init() override { BuildBonesMap(); }
    void BuildBonesMap();

    const std::vector<TransformPair>& Bones() const { return _bones; }
    const std::vector<::Engine::Ref<::Engine::Transform>>& Tips() const { return _tips; }
    // By the parent node.
    std::vector<::Engine::Ref<::Engine::Transform>> ChildrenOf(
        const ::Engine::Ref<::Engine::Transform>& node) const;
    ::Engine::Ref<::Engine::Transform> ParentOf(const ::Engine::Ref<::Engine::Transform>& node) const;

    void set_Transforms(std::vector<::Engine::Ref<::Engine::Transform>> value) {
        _transforms = std::move(value);
    }

private:
    std::vector<::Engine::Ref<::Engine::Transform>> _transforms;
    std::vector<TransformPair> _bones;
    std::vector<::Engine::Ref<::Engine::Transform>> _tips;
    NodeMap _prentToChildrenMap;
    std::map<const ::Engine::ObjectLife*, ::Engine::Ref<::Engine::Transform>> _childToParentMap;
};

}  // namespace Game::Scripts::Runtime::Characters
