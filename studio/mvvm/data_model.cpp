/*
 * Implements member lookup, cloning, re-pointing of references and state capture over one ordered
 * member list. Lookups use a lazily built cache keyed by GUID hash, while state is keyed by GUID
 * text in a packed map that GetState and SetState both refill. Cloning followed by binding works
 * because member copies keep their GUIDs, so a reference to an original finds its counterpart in
 * the copy.
 */
#include "studio/mvvm/data_model.h"

#include "engine/assets/instantiate.h"
#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

using ::Engine::Ref;

void DataModel::Describe(::Engine::TypeBuilder<DataModel>& t) {
    t.Field("_guid", &DataModel::_guid).SerializeField();
    t.Field("_members", &DataModel::_members).SerializeField();
}

DataModel::DataModel() : _guid(::Tarnwick::Core::Runtime::GUIDField::Default()) {}

MembersAccessCache& DataModel::MembersCache() {
    // Builds the cache on first use and replaces it once invalid, so a returned reference must not
    // be kept across calls.
    if (!_membersCache || !_membersCache->IsValid) _membersCache = std::make_unique<MembersAccessCache>(this);
    return *_membersCache;
}

void DataModel::AddMember(const Ref<DataModelMember>& member) {
    if (member) member->set_Model(Ref<DataModel>(this));
    _members.push_back(member);
    if (_membersCache) _membersCache->IsDirty = true;
}

Ref<DataModel> DataModel::Clone() {
    Ref<DataModel> copy = ::Engine::RefCast<DataModel>(::Engine::Instantiate(this));
    // Whatever list and cache the new instance starts with is dropped, so it ends up with only its
    // own member copies.
    copy->_members.clear();
    copy->_membersCache.reset();
    copy->_clonedFrom = Ref<DataModel>(this);
    for (const auto& member : _members) {
        Ref<DataModelMember> memberCopy;
        if (member) {
            memberCopy = ::Engine::RefCast<DataModelMember>(::Engine::Instantiate(member.Get()));
            memberCopy->set_name(member->name());
            memberCopy->set_Model(copy);
        }
        // Empty entries are copied as empty, which keeps positions equal: a list of x, none, y
        // gives three entries again.
        copy->_members.push_back(memberCopy);
    }
    return copy;
}

Ref<DataModel> DataModel::CloneAndBind(const std::vector<IMemberReference*>& references) {
    Ref<DataModel> copy = Clone();
    copy->Bind(references);
    return copy;
}

void DataModel::Bind(const std::vector<IMemberReference*>& references) {
    for (IMemberReference* reference : references) {
        if (!reference) throw ::Engine::Exception(Messages::AbsentReference);
        // The member held now only supplies the hash to search for; with no member there is
        // nothing to search by.
        Ref<DataModelMember> current = reference->Get();
        if (!current) {
            if (reference->AllowNull()) continue;
            throw ::Engine::Exception(Messages::EmptyReference);
        }
        Ref<DataModelMember> found;
        if (!MembersCache().TryGetMember(current->GUIDHash(), found))
            throw ::Engine::Exception(
                ::Engine::Format(Messages::MemberNotPresented, current->GUID(), ToString()));
        reference->Set(found);
    }
}

bool DataModel::ClonedFrom(const DataModel* model) const {
    // The walk starts at this model, so a model counts as cloned from itself, and a clone of a
    // clone also matches the first original. A null argument matches nothing.
    for (const DataModel* link = this; link; link = link->_clonedFrom.Get())
        if (link == model) return true;
    return false;
}

bool DataModel::ContainsMembersWithGUIDs(const MemberList& members) {
    Ref<DataModelMember> found;
    // An empty entry in the argument gives false, while an empty list gives true.
    for (const auto& member : members)
        if (!member || !MembersCache().TryGetMember(member->GUIDHash(), found)) return false;
    return true;
}

std::vector<MemberSave> DataModel::GetState() {
    auto& map = _dataPackedForSerialization.Map();
    // The map is shared with SetState, so records of an earlier call must go first.
    map.Clear();
    for (const auto& member : _members) {
        if (!member || !member->SaveState()) continue;
        // On a repeated GUID the first member's value is kept and the later one is logged and left
        // out.
        if (!map.TryAdd(member->GUID(), member->State()))
            ::Engine::Debug::LogError(
                ::Engine::Format(Messages::DuplicateGuid, member->ToString(), member->GUID()), this);
    }
    return _dataPackedForSerialization.ToSave();
}

void DataModel::SetState(const std::vector<MemberSave>& records) {
    _dataPackedForSerialization.FromSave(records);
    const auto& map = _dataPackedForSerialization.Map();
    // Every value is checked before any member changes.
    for (const auto& member : _members) {
        if (!member || !member->SaveState()) continue;
        const ::Engine::Boxed* saved = map.Find(member->GUID());
        // The default is checked too, because a member without a record will be set to it below.
        member->CheckState(saved ? *saved : member->DefaultState());
    }
    for (const auto& member : _members) {
        if (!member || !member->SaveState()) continue;
        const ::Engine::Boxed* saved = map.Find(member->GUID());
        member->set_State(saved ? *saved : member->DefaultState());
    }
}

void DataModel::SetDefaultState() {
    // With no records at all, each saving member falls back to its default.
    SetState({});
}

void DataModel::DefualtReference::Set(const Ref<DataModelMember>& member) {
    _reference.set_Reference(member);
}

Ref<DataModelMember> DataModel::DefualtReference::Get() const {
    return _reference.Reference();
}

namespace {
[[noreturn]] void ThrowInvalidReference() {
    // One failure object for the whole run, raised again at each use.
    static const auto failure =
        std::make_shared<const ::Engine::InvalidOperationException>(Messages::InvalidReference);
    // Throws a copy, so the shared object stays unchanged for the next use.
    throw *failure;
}
}  // namespace

bool DataModel::InvalidReference::AllowNull() const {
    ThrowInvalidReference();
}
void DataModel::InvalidReference::Set(const Ref<DataModelMember>&) {
    ThrowInvalidReference();
}
Ref<DataModelMember> DataModel::InvalidReference::Get() const {
    ThrowInvalidReference();
}

}  // namespace Tarnwick::MVVM::Runtime
