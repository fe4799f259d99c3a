/*
 * Dresses a character by applying a list of skin elements to components that its SkinBuilder can
 * reach. The builder selects a SkinData; each element asks its binder for a target (a bone, a
 * tagged link, or an entry of a linked SkinningMap) and writes meshes, materials, transforms or
 * collider values into it. A pick in SkinsPicks raises an event, on which enabled builders select
 * again, using their default skin's scope as the key into the picked container. Rebinders work
 * both ways: CreateFromMap records values from a component, and the Adapt methods write them back.
 * A missing or mismatched target ends in an exception, and elements applied before it stay
 * applied.
 */
#include "game/skinning/skinning.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_of.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"

namespace Game::Scripts::Runtime::Skinning {

using ::Engine::Ref;
using ComponentRef = Ref<::Engine::Component>;

// A tag that refers to no member gives an empty string, so callers need no null test of their own.
std::string GuidOf(const SkinTag& tag) {
    const auto member = tag.Reference();
    return member ? member->GUID() : std::string();
}

// --- map ---

void SkinningMap::MapElement::Describe(::Engine::TypeBuilder<MapElement>& t) {
    t.Field("_guid", &MapElement::_guid).SerializeField();
    t.Field("_component", &MapElement::_component).SerializeField();
}

void SkinningMap::Describe(::Engine::TypeBuilder<SkinningMap>& t) {
    t.Field("_mapGuid", &SkinningMap::_mapGuid).SerializeField();
    t.Field("_mapElements", &SkinningMap::_mapElements).SerializeField();
}

// Indexes the serialized list by GUID on first use. A separate flag marks the work as done, so an
// empty list is not gone through again on every lookup.
void SkinningMap::BuildMapIfEmpty() {
    if (_built) return;
    std::map<std::string, MapElement> map;
    for (const MapElement& element : _mapElements)
        if (!map.emplace(element.GUID(), element).second)
            throw ::Engine::DuplicateKeyException(SkinningText::DuplicateGuid + element.GUID(), "guid");
    // The index is built in a local and stored only when complete: after a duplicate GUID the old
    // state stands, _built stays false, and the next call fails in the same way instead of using
    // half an index.
    _map = std::move(map);
    _built = true;
}

// Overwrites element in either case, with a default one on a miss. True means only that the GUID
// is listed; the component in the entry may still be null, so callers that need it test it
// separately.
bool SkinningMap::TryGetMapComponent(const std::string& guid, MapElement& element) {
    BuildMapIfEmpty();
    auto it = _map.find(guid);
    element = it == _map.end() ? MapElement() : it->second;
    return it != _map.end();
}

// --- binders ---

void SkinElementBinder::Describe(::Engine::TypeBuilder<SkinElementBinder>&) {}

void HumanoidBinder::Describe(::Engine::TypeBuilder<HumanoidBinder>& t) {
    t.Field("_bone", &HumanoidBinder::_bone).SerializeField();
}
// Passes on a null reference when the builder has no animator; the element that asked for the
// target decides whether that is an error.
ComponentRef HumanoidBinder::GetBindComponent(SkinBuilder& builder) const {
    return ComponentRef(builder.GetBoneTransform(_bone).Get());
}

void SkinTagBinder::Describe(::Engine::TypeBuilder<SkinTagBinder>& t) {
    t.Field("_tag", &SkinTagBinder::_tag).SerializeField();
}
ComponentRef SkinTagBinder::GetBindComponent(SkinBuilder& builder) const {
    return builder.GetLinkedTagComponent(GuidOf(_tag));
}

void MappingBinder::Describe(::Engine::TypeBuilder<MappingBinder>& t) {
    t.Field("_mapTag", &MappingBinder::_mapTag).SerializeField();
    t.Field("_elementGuid", &MappingBinder::_elementGuid).SerializeField();
}
// Resolves in two steps: the tag finds the map among the builder's links, then the GUID finds the
// entry in that map. An unlinked tag or a component that is not a map throws, while an unlisted
// GUID only gives a null target.
ComponentRef MappingBinder::GetBindComponent(SkinBuilder& builder) const {
    auto map = ::Engine::RefCast<SkinningMap>(builder.GetLinkedTagComponent(GuidOf(_mapTag)));
    if (!map) throw ::Engine::InvalidOperationException(SkinningText::NotAMap);
    SkinningMap::MapElement element;
    return map->TryGetMapComponent(_elementGuid, element) ? element.Component() : ComponentRef();
}

// --- elements ---

void SkinElement::Describe(::Engine::TypeBuilder<SkinElement>& t) {
    t.Field("_binder", &SkinElement::_binder).SerializeField();
}

// A binder is required, but the target it returns may be null, so each ApplyElement has to check
// what it gets.
ComponentRef SkinElement::GetBindingElementTarget(SkinBuilder& builder) const {
    if (!_binder) throw ::Engine::NullReferenceException("SkinElement has no binder");
    return _binder->GetBindComponent(builder);
}

void MeshSkin::Describe(::Engine::TypeBuilder<MeshSkin>& t) {
    t.Field("_mesh", &MeshSkin::_mesh).SerializeField();
    t.Field("_materials", &MeshSkin::_materials).SerializeField();
}

void MeshSkin::ApplyElement(SkinBuilder& builder) {
    const ComponentRef target = GetBindingElementTarget(builder);
    auto renderer = ::Engine::RefCast<::Engine::Renderer>(target);
    // The binder may name the renderer itself or another component on its object, such as a bone's
    // transform; in the second case the renderer is looked up beside it.
    if (!renderer && target) renderer = target->GetComponent<::Engine::Renderer>();
    auto meshRenderer = ::Engine::RefCast<::Engine::MeshRenderer>(renderer);
    // Covers three cases at once: no target, no renderer on it, and a renderer of another kind
    // than MeshRenderer.
    if (!meshRenderer) throw ::Engine::ArgumentOutOfRangeException(SkinningText::NoRenderer, "renderer");
    // A plain mesh belongs to the filter next to the renderer. Without a filter the mesh is left
    // out and only the materials change.
    if (auto filter = meshRenderer->GetComponent<::Engine::MeshFilter>()) filter->set_sharedMesh(_mesh);
    meshRenderer->set_sharedMaterials(_materials);
}

void SkinnedMeshSkin::Describe(::Engine::TypeBuilder<SkinnedMeshSkin>& t) {
    t.Field("_originalSkinnedMeshRenderer", &SkinnedMeshSkin::_originalSkinnedMeshRenderer).SerializeField();
    t.Field("_materials", &SkinnedMeshSkin::_materials).SerializeField();
}

void SkinnedMeshSkin::ApplyElement(SkinBuilder& builder) {
    // Stricter than MeshSkin: the bound component must itself be the skinned renderer, as nothing
    // is looked up on its object.
    auto renderer = ::Engine::RefCast<::Engine::SkinnedMeshRenderer>(GetBindingElementTarget(builder));
    if (!renderer) throw ::Engine::InvalidOperationException(SkinningText::NotSkinned);
    // Switched off during the swap, so the renderer is never enabled with the new mesh and the old
    // materials. It ends up enabled whatever its state was before.
    renderer->set_enabled(false);
    // The mesh is borrowed from the renderer the skin refers to; without one, the target's mesh is
    // cleared.
    renderer->set_sharedMesh(_originalSkinnedMeshRenderer ? _originalSkinnedMeshRenderer->sharedMesh()
                                                          : Ref<::Engine::Mesh>());
    renderer->set_sharedMaterials(_materials);
    renderer->set_enabled(true);
}

void TransformTweaker::TransformRebinder::Describe(::Engine::TypeBuilder<TransformRebinder>& t) {
    t.Field("_options", &TransformRebinder::_options).SerializeField();
    t.Field("_localPosition", &TransformRebinder::_localPosition).SerializeField();
    t.Field("_localRotation", &TransformRebinder::_localRotation).SerializeField();
    t.Field("_localScale", &TransformRebinder::_localScale).SerializeField();
}

// _options is a set of bit flags, and a part that is not selected keeps the node's present value:
// with Position | Scale the rotation is left as it was.
void TransformTweaker::TransformRebinder::AdaptTransform(::Engine::Transform& node) const {
    if (_options & Position) node.set_localPosition(_localPosition);
    if (_options & Rotation) node.set_localEulerAngles(_localRotation);
    if (_options & Scale) node.set_localScale(_localScale);
}

void TransformTweaker::TransformMapRebinder::Describe(::Engine::TypeBuilder<TransformMapRebinder>& t) {
    t.Field("_targetGuid", &TransformMapRebinder::_targetGuid).SerializeField();
}

TransformTweaker::TransformMapRebinder TransformTweaker::TransformMapRebinder::CreateFromMap(
    const SkinningMap::MapElement& element) {
    TransformMapRebinder rebinder;
    rebinder._targetGuid = element.GUID();
    // A recorded rebinder restores all three parts, since all three are read below.
    rebinder._options = Position | Rotation | Scale;
    // An element without a component still yields a rebinder, holding its default values.
    if (element.Component()) {
        const Ref<::Engine::Transform> node = element.Component()->transform();
        rebinder._localPosition = node->localPosition();
        rebinder._localRotation = node->localEulerAngles();
        rebinder._localScale = node->localScale();
    }
    return rebinder;
}

void TransformTweaker::TransformMapRebinder::AdaptTransform(SkinningMap& map) const {
    SkinningMap::MapElement element;
    // An unlisted GUID and a listed entry without a component are reported alike, because neither
    // offers a node to move.
    if (!map.TryGetMapComponent(_targetGuid, element) || !element.Component())
        throw ::Engine::KeyNotFoundException(_targetGuid + SkinningText::MissingElement);
    // Going through transform() lets the entry name any component on the object, not just its
    // Transform.
    AdaptTransform(*element.Component()->transform());
}

void TransformTweaker::Describe(::Engine::TypeBuilder<TransformTweaker>& t) {
    t.Field("_targetType", &TransformTweaker::_targetType).SerializeField();
    t.Field("_singleTransformRebinder", &TransformTweaker::_singleTransformRebinder).SerializeField();
    t.Field("_transformMapRebinders", &TransformTweaker::_transformMapRebinders).SerializeField();
}

// Single treats the bound component as the node to move. Array expects a SkinningMap there and
// lets each rebinder find its own node in it by GUID.
void TransformTweaker::ApplyElement(SkinBuilder& builder) {
    const ComponentRef target = GetBindingElementTarget(builder);
    switch (_targetType) {
        case TweakTargetType::Single:
            if (!target) throw ::Engine::NullReferenceException("TransformTweaker: no target");
            _singleTransformRebinder.AdaptTransform(*target->transform());
            return;
        case TweakTargetType::Array: {
            auto map = ::Engine::RefCast<SkinningMap>(target);
            if (!map) throw ::Engine::NullReferenceException(SkinningText::NotAMap);
            // Runs in list order and stops at the first GUID the map cannot supply, with the nodes
            // before it already moved.
            for (const TransformMapRebinder& rebinder : _transformMapRebinders) rebinder.AdaptTransform(*map);
            return;
        }
    }
    throw ::Engine::ArgumentOutOfRangeException("TransformTweaker: unknown target type", "_targetType");
}

// --- collisions ---

void CollisionRebinder::Describe(::Engine::TypeBuilder<CollisionRebinder>& t) {
    t.Field("_targetGuid", &CollisionRebinder::_targetGuid).SerializeField();
    t.Field("_type", &CollisionRebinder::_type).SerializeField();
    t.Field("_transformLocalPosition", &CollisionRebinder::_transformLocalPosition).SerializeField();
    t.Field("_transformLocalRotation", &CollisionRebinder::_transformLocalRotation).SerializeField();
    t.Field("_center", &CollisionRebinder::_center).SerializeField();
    t.Field("_boxSize", &CollisionRebinder::_boxSize).SerializeField();
    t.Field("_sphereRadius", &CollisionRebinder::_sphereRadius).SerializeField();
    t.Field("_capsuleRadius", &CollisionRebinder::_capsuleRadius).SerializeField();
    t.Field("_capsuleHeight", &CollisionRebinder::_capsuleHeight).SerializeField();
    t.Field("_capsuleDirection", &CollisionRebinder::_capsuleDirection).SerializeField();
}

// Detects the kind of the component by trying casts in turn and stores only the values that belong
// to that kind. The kind is kept in _type, which AdaptCollider later uses to choose what to write.
CollisionRebinder CollisionRebinder::CreateFromMap(const SkinningMap::MapElement& element) {
    CollisionRebinder r;
    r._targetGuid = element.GUID();
    const ComponentRef& c = element.Component();
    if (auto node = ::Engine::RefCast<::Engine::Transform>(c)) {
        r._type = CollisionType::Transform;
        r._transformLocalPosition = node->localPosition();
        r._transformLocalRotation = node->localEulerAngles();
    } else if (auto box = ::Engine::RefCast<::Engine::BoxCollider>(c)) {
        r._type = CollisionType::Box;
        r._center = box->center();
        r._boxSize = box->size();
    } else if (auto sphere = ::Engine::RefCast<::Engine::SphereCollider>(c)) {
        r._type = CollisionType::Sphere;
        r._center = sphere->center();
        r._sphereRadius = sphere->radius();
    } else if (auto capsule = ::Engine::RefCast<::Engine::CapsuleCollider>(c)) {
        r._type = CollisionType::Capsule;
        r._center = capsule->center();
        r._capsuleRadius = capsule->radius();
        r._capsuleHeight = capsule->height();
        r._capsuleDirection = capsule->direction();
    } else {
        // Only a Transform and the three collider shapes above can be recorded; another kind of
        // component ends here.
        throw ::Engine::ArgumentOutOfRangeException("CollisionRebinder: no collider or node to record",
                                                    "element");
    }
    return r;
}

void CollisionRebinder::AdaptCollider(SkinningMap& map) const {
    SkinningMap::MapElement element;
    if (!map.TryGetMapComponent(_targetGuid, element))
        throw ::Engine::KeyNotFoundException(_targetGuid + SkinningText::MissingElement);
    const ComponentRef& c = element.Component();
    // Only builds the exception, with the GUID at the front of its text; the throw stays at each
    // call so that the failing case is plain there.
    const auto wrongKind = [&](const char* text) {
        return ::Engine::InvalidCastException(_targetGuid + text);
    };
    // Chosen by the recorded kind, not by what the map holds now. If the entry has since become
    // another kind, say a sphere where a box was recorded, the cast fails and the call throws
    // before anything is written.
    switch (_type) {
        case CollisionType::Transform: {
            auto node = ::Engine::RefCast<::Engine::Transform>(c);
            if (!node) throw wrongKind(SkinningText::NotATransform);
            node->set_localPosition(_transformLocalPosition);
            node->set_localEulerAngles(_transformLocalRotation);
            return;
        }
        case CollisionType::Box: {
            auto box = ::Engine::RefCast<::Engine::BoxCollider>(c);
            if (!box) throw wrongKind(SkinningText::NotABox);
            box->set_center(_center);
            box->set_size(_boxSize);
            return;
        }
        case CollisionType::Sphere: {
            auto sphere = ::Engine::RefCast<::Engine::SphereCollider>(c);
            if (!sphere) throw wrongKind(SkinningText::NotASphere);
            sphere->set_center(_center);
            sphere->set_radius(_sphereRadius);
            return;
        }
        case CollisionType::Capsule: {
            auto capsule = ::Engine::RefCast<::Engine::CapsuleCollider>(c);
            if (!capsule) throw wrongKind(SkinningText::NotACapsule);
            capsule->set_center(_center);
            capsule->set_radius(_capsuleRadius);
            capsule->set_height(_capsuleHeight);
            return;
        }
    }
    throw ::Engine::NotImplementedException("CollisionRebinder: unknown collision type");
}

void CollisionBuildShareData::Describe(::Engine::TypeBuilder<CollisionBuildShareData>& t) {
    t.Field("_collisionRebinders", &CollisionBuildShareData::_collisionRebinders).SerializeField();
}
void CollisionBuildShareData::Record(const std::vector<SkinningMap::MapElement>& elements) {
    // Collected in a local first: CreateFromMap throws on an unsupported component, and the
    // previous recording then remains whole.
    std::vector<CollisionRebinder> recorded;
    for (const auto& element : elements) recorded.push_back(CollisionRebinder::CreateFromMap(element));
    _collisionRebinders = std::move(recorded);
}

void TransformBuildShareData::Describe(::Engine::TypeBuilder<TransformBuildShareData>& t) {
    t.Field("_transformRebinders", &TransformBuildShareData::_transformRebinders).SerializeField();
}
void TransformBuildShareData::Record(const std::vector<SkinningMap::MapElement>& elements) {
    std::vector<TransformTweaker::TransformMapRebinder> recorded;
    for (const auto& element : elements)
        recorded.push_back(TransformTweaker::TransformMapRebinder::CreateFromMap(element));
    // Replaces the earlier recording as a whole; nothing is merged with it.
    _transformRebinders = std::move(recorded);
}

void CollisionRebinderReference::Describe(::Engine::TypeBuilder<CollisionRebinderReference>& t) {
    t.Field("_referenceType", &CollisionRebinderReference::_referenceType).SerializeField();
    t.Field("_shareData", &CollisionRebinderReference::_shareData).SerializeField();
    t.Field("_collisionRebinders", &CollisionRebinderReference::_collisionRebinders).SerializeField();
}

// Hands out the list by value, from this object or from the shared asset. Share without an asset
// counts as an empty list, so a CollisionSkin then applies its overrides alone.
std::vector<CollisionRebinder> CollisionRebinderReference::CollectRebinders() const {
    switch (_referenceType) {
        case RebinderReferenceType::Local:
            return _collisionRebinders;
        case RebinderReferenceType::Share:
            return _shareData ? _shareData->CollectRebinders() : std::vector<CollisionRebinder>();
    }
    throw ::Engine::ArgumentOutOfRangeException("CollisionRebinderReference: unknown reference type",
                                                "_referenceType");
}

void CollisionSkin::Describe(::Engine::TypeBuilder<CollisionSkin>& t) {
    t.Field("_defaultValues", &CollisionSkin::_defaultValues).SerializeField();
    t.Field("_overrideRebinders", &CollisionSkin::_overrideRebinders).SerializeField();
}

namespace {
// Reusable tables for CollisionSkin; one per nesting depth of applications.
std::vector<std::unique_ptr<std::map<std::string, CollisionRebinder>>>& TablePool() {
    return ::Engine::TaggedStatic<std::vector<std::unique_ptr<std::map<std::string, CollisionRebinder>>>,
                                  CollisionSkin>();
}
}  // namespace

// Merges default and override rebinders into one table keyed by GUID, then writes each result into
// the bound map, so a collider with an override is written once and not twice.
void CollisionSkin::ApplyElement(SkinBuilder& builder) {
    auto map = ::Engine::RefCast<SkinningMap>(GetBindingElementTarget(builder));
    auto& pool = TablePool();
    std::unique_ptr<std::map<std::string, CollisionRebinder>> table;
    if (pool.empty()) {
        table = std::make_unique<std::map<std::string, CollisionRebinder>>();
    } else {
        // Taking the table out of the pool, instead of sharing it, means that an application
        // started inside this one gets a table of its own.
        table = std::move(pool.back());
        pool.pop_back();
    }
    // Gives the table back on every way out, exceptions included, and empties it first because the
    // next user expects no entries. It refers to pool and table, so it must be declared after
    // them.
    struct Return {
        decltype(pool)& to;
        std::unique_ptr<std::map<std::string, CollisionRebinder>>& table;
        ~Return() {
            table->clear();
            to.push_back(std::move(table));
        }
    } giveBack{pool, table};
    // A GUID may occur only once among the defaults, since emplace would otherwise keep the first
    // and silently ignore the second.
    for (const CollisionRebinder& r : _defaultValues.CollectRebinders())
        if (!table->emplace(r._targetGuid, r).second)
            throw ::Engine::DuplicateKeyException(SkinningText::DuplicateGuid + r._targetGuid, "key");
    // Overrides replace or add, and the last one for a GUID wins: defaults a and b with overrides
    // b and c give a, the new b, and c.
    for (const CollisionRebinder& r : _overrideRebinders) (*table)[r._targetGuid] = r;
    // Tested only after merging, so a duplicate default is reported ahead of a missing map.
    if (!map) throw ::Engine::NullReferenceException(SkinningText::NotAMap);
    // The order is that of the GUIDs in the table, not that of the lists.
    for (const auto& [guid, rebinder] : *table) rebinder.AdaptCollider(*map);
}

// --- skins ---

void SkinData::Describe(::Engine::TypeBuilder<SkinData>& t) {
    t.Field("_skinScopeGUID", &SkinData::_skinScopeGUID).SerializeField();
    t.Field("_skinElements", &SkinData::_skinElements).SerializeField();
}

void SkinData::ApplySkin(SkinBuilder& builder) const {
    // Empty slots are skipped. The others run in list order, so where two elements write the same
    // property the later one prevails.
    for (const auto& element : _skinElements)
        if (element) element->ApplyElement(builder);
}

void SkinsContainer::Describe(::Engine::TypeBuilder<SkinsContainer>& t) {
    t.Field("_themeSkins", &SkinsContainer::_themeSkins).SerializeField();
}

bool SkinsContainer::TryGetSkin(const std::string& skinScopeGuid, Ref<SkinData>& skin) {
    // Sorted by scope on the first lookup only. As in SkinningMap, the local is stored when
    // complete, so a duplicate scope throws on each lookup instead of leaving a partial table.
    if (!_sorted) {
        std::map<std::string, Ref<SkinData>> sorted;
        for (const auto& s : _themeSkins) {
            if (!s) continue;
            if (!sorted.emplace(s->SkinScopeGUID(), s).second)
                throw ::Engine::DuplicateKeyException(SkinningText::DuplicateScope + s->SkinScopeGUID(),
                                                      "key");
        }
        _sortedSkins = std::move(sorted);
        _sorted = true;
    }
    auto it = _sortedSkins.find(skinScopeGuid);
    // Cleared on a miss, so the caller never keeps a skin from an earlier lookup.
    skin = it == _sortedSkins.end() ? Ref<SkinData>() : it->second;
    return static_cast<bool>(skin);
}

namespace {
struct PickState {
    Ref<SkinsContainer> last;
    ::Engine::Event<const Ref<SkinsContainer>&> picked;
};
PickState& Picks() {
    // Supplies a reset of its own, which forgets the last pick and drops the listeners together.
    return ::Engine::TaggedStatic<PickState, PickState>([](PickState& s) {
        s.last = {};
        s.picked.Clear();
    });
}
}  // namespace

// Writable through the reference, but an assignment here tells no one; Pick both stores and
// announces.
Ref<SkinsContainer>& SkinsPicks::LastAppliedSkins() {
    return Picks().last;
}
::Engine::EventSink<const Ref<SkinsContainer>&>& SkinsPicks::onSkinsPicked() {
    return Picks().picked;
}
void SkinsPicks::Pick(const Ref<SkinsContainer>& container) {
    // Must be stored before the event is raised: builders ignore the event's argument and read the
    // container back through LastAppliedSkins.
    Picks().last = container;
    Picks().picked.Raise(container);
}

// --- builder ---

void SkinBuilder::BuilderTagLink::Describe(::Engine::TypeBuilder<BuilderTagLink>& t) {
    t.Field("_tag", &BuilderTagLink::_tag).SerializeField();
    t.Field("_component", &BuilderTagLink::_component).SerializeField();
}

void SkinBuilder::Describe(::Engine::TypeBuilder<SkinBuilder>& t) {
    t.Field("_animator", &SkinBuilder::_animator).SerializeField();
    t.Field("_tagLinks", &SkinBuilder::_tagLinks).SerializeField();
    t.Field("_defaultSkin", &SkinBuilder::_defaultSkin).SerializeField();
}

void SkinBuilder::Awake() {
    // Builds the linked maps ahead of the first skin, so a duplicate GUID shows up on waking and
    // not in the middle of an application. Links to other components are passed over.
    for (const BuilderTagLink& link : _tagLinks)
        if (auto map = ::Engine::RefCast<SkinningMap>(link.Component()); map && !map->MapBuilt())
            map->BuildMapIfEmpty();
}

void SkinBuilder::OnEnable() {
    // Applied at once, so a builder enabled after a pick still takes the skin picked earlier.
    ApplySkin(SelectSkin());
    _pickedToken =
        SkinsPicks::onSkinsPicked().Add([this](const Ref<SkinsContainer>&) { ApplySkin(SelectSkin()); });
}

// The listener added in OnEnable captures a bare this, so it must not outlast the enabled state.
void SkinBuilder::OnDisable() {
    SkinsPicks::onSkinsPicked().Remove(_pickedToken);
    _pickedToken = 0;
}

void SkinBuilder::ApplySkin(const Ref<SkinData>& skin) {
    // With no skin selected the character keeps its present look.
    if (skin) skin->ApplySkin(*this);
}

// The default skin has two roles: its scope is the key into the picked container, and it is the
// fallback when nothing was picked or the container lacks that scope. Without a default skin no
// themed one is found either, and the result is null.
Ref<SkinData> SkinBuilder::SelectSkin() const {
    Ref<SkinData> themed;
    const Ref<SkinsContainer>& container = SkinsPicks::LastAppliedSkins();
    if (container && _defaultSkin && container->TryGetSkin(_defaultSkin->SkinScopeGUID(), themed))
        return themed;
    return _defaultSkin;
}

// Returns the first link with this GUID, so a later duplicate is never reached. A link may hold a
// null component, which is returned as it is; only a GUID without a link throws.
ComponentRef SkinBuilder::GetLinkedTagComponent(const std::string& guid) const {
    for (const BuilderTagLink& link : _tagLinks)
        if (link.TagGUID() == guid) return link.Component();
    throw ::Engine::KeyNotFoundException(SkinningText::NoTagLink + guid);
}

Ref<::Engine::Transform> SkinBuilder::GetBoneTransform(::Engine::HumanoidBone bone) const {
    return _animator ? _animator->GetBoneTransform(bone) : Ref<::Engine::Transform>();
}

// Nested records and enums are listed one by one beside the classes that use them.
void RegisterSkinningTypes() {
    ::Engine::RegisterTypesOf<SkinTagBinderTag, SkinningMap, SkinningMap::MapElement, SkinElementBinder,
                              HumanoidBinder, SkinTagBinder, MappingBinder, SkinElement, MeshSkin,
                              SkinnedMeshSkin>();
    ::Engine::RegisterTypesOf<TweakTargetType, TransformTweaker, TransformTweaker::TransformRebinder,
                              TransformTweaker::TransformMapRebinder, CollisionType, RebinderReferenceType,
                              CollisionRebinder, CollisionBuildShareData, TransformBuildShareData>();
    ::Engine::RegisterTypesOf<CollisionRebinderReference, CollisionSkin, SkinData, SkinsContainer,
                              SkinBuilder, SkinBuilder::BuilderTagLink>();
}

}  // namespace Game::Scripts::Runtime::Skinning
