/*
 * Turns a theme pick into changes on one model. SkinsPicks holds the last picked container in
 * static state and raises an event; a SkinBuilder selects a SkinData from that container by scope
 * and runs it. The skin hands the builder to its elements, and an element's binder calls back into
 * the builder to look up a bone or a tag link, so skins hold no reference to the model they dress.
 * SkinningMap adds a second lookup, from a GUID to a component. The two share-data assets go the
 * other way and record rebinders from a map's elements. Types must be registered, and maps, links
 * and the default skin set, before the builder is enabled.
 */
#pragma once
// Character skinning: theme-dependent visual variants of a model. A SkinBuilder applies, when
// enabled and whenever the level theme picks skins (SkinsPicks), the skin that the last picked
// container holds for the builder's scope (its default skin's scope GUID), else its default skin.
// A skin is a list of elements applied in order; each finds its target through a binder (by
// humanoid bone, by a tagged link of the builder, or by an entry of a SkinningMap linked under a
// tag) and sets absolute values, so applying again changes nothing. A failing element throws and
// stops the rest; the earlier elements stay applied.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/base/event.h"
#include "engine/core/config_asset.h"
#include "engine/core/enum_type.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_reference.h"

namespace Game::Scripts::Runtime::Skinning {

namespace SkinningText {
// Ends in a space because the tag's GUID is meant to follow it.
inline constexpr const char* NoTagLink = "SkinBuilder has no link for tag ";
inline constexpr const char* NotAMap = "MappingBinder: the linked component is missing or not a SkinningMap";
inline constexpr const char* NotSkinned =
    "SkinnedMeshSkin: the bound component is not a skinned mesh renderer";
inline constexpr const char* NoRenderer = "MeshSkin: no mesh renderer on the bound object";
// This message and the next four start with a colon: they are endings for a text that names the
// element first.
inline constexpr const char* MissingElement = ": no such element in the skinning map";
inline constexpr const char* NotATransform = ": the element is not a transform";
inline constexpr const char* NotABox = ": the element is not a box collider";
inline constexpr const char* NotASphere = ": the element is not a sphere collider";
inline constexpr const char* NotACapsule = ": the element is not a capsule collider";
inline constexpr const char* DuplicateScope = "SkinsContainer: two skins share the scope ";
inline constexpr const char* DuplicateGuid = "Duplicate skinning GUID ";
}  // namespace SkinningText

// Declared early because binders and elements take a SkinBuilder&, and the tag types below use
// SkinTagBinder as a template argument before it is defined.
class SkinBuilder;
class SkinTagBinder;

// The data-model tag whose GUID names one link slot of a builder.
class SkinTagBinderTag : public ::Tarnwick::MVVM::Runtime::DataModelTag<SkinTagBinder> {
    ENGINE_TYPE_PLAIN(SkinTagBinderTag, ::Tarnwick::MVVM::Runtime::DataModelTag<SkinTagBinder>,
                      "Game.Scripts.Runtime.Skinning.SkinTagBinderTag", "Game.Scripts")
};

using SkinTag = ::Tarnwick::MVVM::Runtime::Tag<SkinTagBinder>;
// Links are matched by this GUID, not by tag object: two separately created tag members that both
// carry the GUID "map" name the same link slot.
std::string GuidOf(const SkinTag& tag);

// Names the parts of a model by GUID, so one skin asset can address the same part on different
// models without a direct reference.
class SkinningMap : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SkinningMap, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Skinning.SkinningMap",
                "Game.Scripts")

public:
    struct MapElement {
        ENGINE_RECORD(MapElement, void, "Game.Scripts.Runtime.Skinning.SkinningMap+MapElement",
                      "Game.Scripts")
        ::Tarnwick::Core::Runtime::GUIDField _guid;
        ::Engine::Ref<::Engine::Component> _component;
        const std::string& GUID() const { return _guid.Value(); }
        const ::Engine::Ref<::Engine::Component>& Component() const { return _component; }
    };

    // The build is guarded, so a lookup that needs the map before Start can build it first, and
    // Start then has nothing left to do.
    void Start() override { BuildMapIfEmpty(); }
    // Builds the map by element GUID once (a repeated GUID throws DuplicateKeyException).
    void BuildMapIfEmpty();
    bool MapBuilt() const { return _built; }
    // Reports a missing GUID through the return value, which leaves the caller to decide whether
    // that is an error. Read element only after a true result.
    bool TryGetMapComponent(const std::string& guid, MapElement& element);
    const std::vector<MapElement>& Elements() const { return _mapElements; }
    // Replaces the list only and leaves _map and _built as they are. Call it before the map is
    // built, or lookups keep answering from the earlier elements.
    void set_Elements(std::vector<MapElement> elements) { _mapElements = std::move(elements); }

private:
    ::Tarnwick::Core::Runtime::GUIDField _mapGuid;
    std::vector<MapElement> _mapElements;
    std::map<std::string, MapElement> _map;
    // Kept apart from _map.empty(), since a map built from an empty list is empty too and must
    // still count as built.
    bool _built = false;
};

// --- binders ---

class SkinElementBinder {
    ENGINE_RECORD_POLY(SkinElementBinder, void, "Game.Scripts.Runtime.Skinning.SkinElementBinder",
                       "Game.Scripts")

public:
    virtual ~SkinElementBinder() = default;
    // The builder is passed in on each call and the method is const, so one binder can serve many
    // builders and resolve to a different component on each.
    virtual ::Engine::Ref<::Engine::Component> GetBindComponent(SkinBuilder& builder) const = 0;
};

// Finds its target on the skeleton through the builder's animator, so it needs no tag link but
// depends on an animator that knows the bone.
class HumanoidBinder : public SkinElementBinder {
    ENGINE_RECORD_POLY(HumanoidBinder, SkinElementBinder, "Game.Scripts.Runtime.Skinning.HumanoidBinder",
                       "Game.Scripts")

public:
    ::Engine::Ref<::Engine::Component> GetBindComponent(SkinBuilder& builder) const override;
    ::Engine::HumanoidBone _bone = ::Engine::HumanoidBone::Hips;
};

class SkinTagBinder : public SkinElementBinder {
    ENGINE_RECORD_POLY(SkinTagBinder, SkinElementBinder, "Game.Scripts.Runtime.Skinning.SkinTagBinder",
                       "Game.Scripts")

public:
    ::Engine::Ref<::Engine::Component> GetBindComponent(SkinBuilder& builder) const override;
    SkinTag _tag;
};

// Resolves in two steps: _mapTag picks a link of the builder, which must be a SkinningMap, and
// _elementGuid then picks the entry in that map. With tag "map" and GUID "prop", the result is the
// component that the map linked under "map" lists as "prop". A wrong link and a missing entry have
// separate messages.
class MappingBinder : public SkinElementBinder {
    ENGINE_RECORD_POLY(MappingBinder, SkinElementBinder, "Game.Scripts.Runtime.Skinning.MappingBinder",
                       "Game.Scripts")

public:
    ::Engine::Ref<::Engine::Component> GetBindComponent(SkinBuilder& builder) const override;
    SkinTag _mapTag;
    std::string _elementGuid;
};

// --- elements ---

class SkinElement {
    ENGINE_RECORD_POLY(SkinElement, void, "Game.Scripts.Runtime.Skinning.SkinElement", "Game.Scripts")

public:
    virtual ~SkinElement() = default;
    // Elements live in skin assets that several builders may apply, so keep anything specific to
    // one model in locals and not in fields.
    virtual void ApplyElement(SkinBuilder& builder) = 0;
    ::Engine::Ref<::Engine::Component> GetBindingElementTarget(SkinBuilder& builder) const;

    // Held by base pointer because the kind of binder is chosen per element; any element type can
    // be combined with any binder.
    std::shared_ptr<SkinElementBinder> _binder;
};

// The bound component only locates the object; the mesh filter and renderer are found on it.
// Linking the object's Transform is therefore enough.
class MeshSkin : public SkinElement {
    ENGINE_RECORD_POLY(MeshSkin, SkinElement, "Game.Scripts.Runtime.Skinning.MeshSkin", "Game.Scripts")

public:
    void ApplyElement(SkinBuilder& builder) override;
    ::Engine::Ref<::Engine::Mesh> _mesh;
    std::vector<::Engine::Ref<::Engine::Material>> _materials;
};

// Stricter than MeshSkin about its target: the bound component itself must be the skinned mesh
// renderer, so a link to the object's Transform fails. _originalSkinnedMeshRenderer is the source
// to copy from, not the target.
class SkinnedMeshSkin : public SkinElement {
    ENGINE_RECORD_POLY(SkinnedMeshSkin, SkinElement, "Game.Scripts.Runtime.Skinning.SkinnedMeshSkin",
                       "Game.Scripts")

public:
    void ApplyElement(SkinBuilder& builder) override;
    ::Engine::Ref<::Engine::SkinnedMeshRenderer> _originalSkinnedMeshRenderer;
    std::vector<::Engine::Ref<::Engine::Material>> _materials;
};

// Declared at namespace scope but registered with a nested name. The string is independent of the
// C++ name, so renaming one does not rename the other.
enum class TweakTargetType { Single = 0, Array = 1 };
ENGINE_ENUM(TweakTargetType, "Game.Scripts.Runtime.Skinning.TransformTweaker+TargetType", "Game.Scripts",
            Single, Array)

class TransformTweaker : public SkinElement {
    ENGINE_RECORD_POLY(TransformTweaker, SkinElement, "Game.Scripts.Runtime.Skinning.TransformTweaker",
                       "Game.Scripts")

public:
    // TweakOptions flags.
    static constexpr int Position = 2, Rotation = 4, Scale = 8;

    // _options is a bit mask that decides which of the three values count. The default is 2 | 4 =
    // 6, so _localScale is ignored until bit 8 is added, whatever it holds.
    struct TransformRebinder {
        ENGINE_RECORD(TransformRebinder, void,
                      "Game.Scripts.Runtime.Skinning.TransformTweaker+TransformRebinder", "Game.Scripts")
        int _options = Position | Rotation;
        ::Engine::Vector3 _localPosition;
        ::Engine::Vector3 _localRotation;
        ::Engine::Vector3 _localScale{1, 1, 1};
        void AdaptTransform(::Engine::Transform& node) const;
    };
    // Adds the map GUID of its target, because a list of rebinders shares one binder and each
    // entry has to find its own node.
    struct TransformMapRebinder : TransformRebinder {
        ENGINE_RECORD(TransformMapRebinder, TransformRebinder,
                      "Game.Scripts.Runtime.Skinning.TransformTweaker+TransformMapRebinder", "Game.Scripts")
        std::string _targetGuid;
        using TransformRebinder::AdaptTransform;
        // Records the element's current local values with all three flags set, 2 | 4 | 8 = 14, so
        // scale is restored as well, unlike with the default mask. The element's component must be
        // a transform.
        static TransformMapRebinder CreateFromMap(const SkinningMap::MapElement& element);
        // Declaring this overload would hide the inherited one that takes a Transform; the
        // using-declaration above keeps both callable.
        void AdaptTransform(SkinningMap& map) const;
    };

    void ApplyElement(SkinBuilder& builder) override;

    // Single uses _singleTransformRebinder on the bound component. Array uses
    // _transformMapRebinders, whose entries are looked up in a SkinningMap, so the binder then has
    // to lead to a map.
    TweakTargetType _targetType = TweakTargetType::Single;
    TransformRebinder _singleTransformRebinder;
    std::vector<TransformMapRebinder> _transformMapRebinders;
};

enum class CollisionType { Transform = 0, Box = 1, Sphere = 2, Capsule = 3 };
ENGINE_ENUM(CollisionType, "Game.Scripts.Runtime.Skinning.CollisionSkin+CollisionType", "Game.Scripts",
            Transform, Box, Sphere, Capsule)
enum class RebinderReferenceType { Share = 0, Local = 1 };
ENGINE_ENUM(RebinderReferenceType, "Game.Scripts.Runtime.Skinning.CollisionRebinderReference+ReferenceType",
            "Game.Scripts", Share, Local)

struct CollisionRebinder {
    ENGINE_RECORD(CollisionRebinder, void, "Game.Scripts.Runtime.Skinning.CollisionSkin+CollisionRebinder",
                  "Game.Scripts")
    std::string _targetGuid;
    // Selects which fields below count: Transform the two local ones, Box center and size, Sphere
    // center and radius, Capsule center, radius and height. It must fit the mapped component; a
    // Box rebinder aimed at a capsule collider throws.
    CollisionType _type = CollisionType::Transform;
    ::Engine::Vector3 _transformLocalPosition;
    ::Engine::Vector3 _transformLocalRotation;
    ::Engine::Vector3 _center;
    ::Engine::Vector3 _boxSize{1, 1, 1};
    float _sphereRadius = 0.5f;
    float _capsuleRadius = 0.5f;
    float _capsuleHeight = 2.0f;
    // Not written to the collider: a rebinder holding 2 leaves a capsule whose direction is 1 at
    // 1. The tests depend on this.
    int _capsuleDirection = 1;

    const std::string& TargetGUID() const { return _targetGuid; }
    // Takes _type from the kind of component found, so a box collider gives Box with its current
    // size and a plain transform gives Transform.
    static CollisionRebinder CreateFromMap(const SkinningMap::MapElement& element);
    void AdaptCollider(SkinningMap& map) const;
};

class CollisionBuildShareData : public ::Engine::ConfigAsset {
    ENGINE_TYPE(CollisionBuildShareData, ::Engine::ConfigAsset,
                "Game.Scripts.Runtime.Skinning.CollisionBuildShareData", "Game.Scripts")

public:
    // Keeps the order of elements, one rebinder for each: a box followed by a prop node gives a
    // Box entry, then a Transform entry.
    void Record(const std::vector<SkinningMap::MapElement>& elements);
    const std::vector<CollisionRebinder>& CollectRebinders() const { return _collisionRebinders; }

private:
    std::vector<CollisionRebinder> _collisionRebinders;
};

class TransformBuildShareData : public ::Engine::ConfigAsset {
    ENGINE_TYPE(TransformBuildShareData, ::Engine::ConfigAsset,
                "Game.Scripts.Runtime.Skinning.TransformBuildShareData", "Game.Scripts")

public:
    void Record(const std::vector<SkinningMap::MapElement>& elements);
    const std::vector<TransformTweaker::TransformMapRebinder>& Rebinders() const {
        return _transformRebinders;
    }

private:
    std::vector<TransformTweaker::TransformMapRebinder> _transformRebinders;
};

// Lets a skin take its rebinders from an asset that several skins use (Share) or from its own list
// (Local, the default). _shareData matters only for Share.
struct CollisionRebinderReference {
    ENGINE_RECORD(CollisionRebinderReference, void,
                  "Game.Scripts.Runtime.Skinning.CollisionRebinderReference", "Game.Scripts")
    RebinderReferenceType _referenceType = RebinderReferenceType::Local;
    ::Engine::Ref<CollisionBuildShareData> _shareData;
    std::vector<CollisionRebinder> _collisionRebinders;
    // Returns a copy, so a caller can merge overrides into the result without changing the shared
    // asset.
    std::vector<CollisionRebinder> CollectRebinders() const;
};

class CollisionSkin : public SkinElement {
    ENGINE_RECORD_POLY(CollisionSkin, SkinElement, "Game.Scripts.Runtime.Skinning.CollisionSkin",
                       "Game.Scripts")

public:
    void ApplyElement(SkinBuilder& builder) override;
    CollisionRebinderReference _defaultValues;
    // Merged over the defaults by target GUID: an entry with a known GUID replaces the whole
    // default rebinder, and one with a new GUID is added.
    std::vector<CollisionRebinder> _overrideRebinders;
};

// --- skins ---

class SkinData : public ::Engine::ConfigAsset {
    ENGINE_TYPE(SkinData, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Skinning.SkinData", "Game.Scripts")

public:
    void OnValidate() { _skinScopeGUID.Validate(); }
    const std::string& SkinScopeGUID() const { return _skinScopeGUID.Value(); }
    // Runs the elements in list order and lets an element's exception through, so put elements
    // that others rely on first.
    void ApplySkin(SkinBuilder& builder) const;

    void set_Scope(const std::string& id) { _skinScopeGUID.SetUserDefinedID(id); }
    void set_Elements(std::vector<std::shared_ptr<SkinElement>> elements) {
        _skinElements = std::move(elements);
    }

private:
    ::Tarnwick::Core::Runtime::GUIDField _skinScopeGUID;
    std::vector<std::shared_ptr<SkinElement>> _skinElements;
};

class SkinsContainer : public ::Engine::ConfigAsset {
    ENGINE_TYPE(SkinsContainer, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Skinning.SkinsContainer",
                "Game.Scripts")

public:
    // Not const, as the index by scope belongs to the container and is filled on demand. A scope
    // without a skin gives false, which sends the builder to its default skin.
    bool TryGetSkin(const std::string& skinScopeGuid, ::Engine::Ref<SkinData>& skin);
    // Leaves _sortedSkins and _sorted untouched, so set the list before the first lookup.
    void set_Skins(std::vector<::Engine::Ref<SkinData>> skins) { _themeSkins = std::move(skins); }

private:
    std::vector<::Engine::Ref<SkinData>> _themeSkins;
    std::map<std::string, ::Engine::Ref<SkinData>> _sortedSkins;
    bool _sorted = false;
};

// The level theme's last picked skins and the event raised right after each pick.
class SkinsPicks {
public:
    // Static state that outlives any scene object. It is returned as a mutable reference, so it
    // can also be cleared, which raises no event.
    static ::Engine::Ref<SkinsContainer>& LastAppliedSkins();
    static ::Engine::EventSink<const ::Engine::Ref<SkinsContainer>&>& onSkinsPicked();
    static void Pick(const ::Engine::Ref<SkinsContainer>& container);
};

class SkinBuilder : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SkinBuilder, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Skinning.SkinBuilder",
                "Game.Scripts")

public:
    // One slot of the model: skins know only the tag, and the builder supplies the component that
    // stands behind it here.
    struct BuilderTagLink {
        ENGINE_RECORD(BuilderTagLink, void, "Game.Scripts.Runtime.Skinning.BuilderTagLink", "Game.Scripts")
        SkinTag _tag;
        ::Engine::Ref<::Engine::Component> _component;
        std::string TagGUID() const { return GuidOf(_tag); }
        const ::Engine::Ref<::Engine::Component>& Component() const { return _component; }
    };

    void Awake() override;
    // Applying here covers a pick made while the builder was disabled; later picks arrive through
    // the event. _pickedToken identifies that subscription, which must not outlast the enabled
    // state.
    void OnEnable() override;
    void OnDisable() override;

    // Can be called directly with any skin, without regard to its scope. Exceptions from elements
    // reach the caller.
    void ApplySkin(const ::Engine::Ref<SkinData>& skin);
    void ApplyDefaultSkin() { ApplySkin(_defaultSkin); }
    ::Engine::Ref<SkinData> SelectSkin() const;
    ::Engine::Ref<::Engine::Component> GetLinkedTagComponent(const std::string& guid) const;
    ::Engine::Ref<::Engine::Transform> GetBoneTransform(::Engine::HumanoidBone bone) const;

    // The three setters only store their value and apply nothing. Call them while the builder is
    // still inactive, so that the first skin sees them.
    void set_Animator(::Engine::Ref<::Engine::Animator> animator) { _animator = std::move(animator); }
    void set_TagLinks(std::vector<BuilderTagLink> links) { _tagLinks = std::move(links); }
    void set_DefaultSkin(::Engine::Ref<SkinData> skin) { _defaultSkin = std::move(skin); }

private:
    ::Engine::Ref<::Engine::Animator> _animator;
    std::vector<BuilderTagLink> _tagLinks;
    ::Engine::Ref<SkinData> _defaultSkin;
    ::Engine::EventToken _pickedToken = 0;
};

// Has to run before objects or assets of these types are created; the tests call it after the
// render types are registered.
void RegisterSkinningTypes();

}  // namespace Game::Scripts::Runtime::Skinning
