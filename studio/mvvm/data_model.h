#pragma once
// DataModel: a configuration asset holding an ordered list of member assets (properties, collections,
// events, tags), each with a GUID. It finds members by the hash of their GUID, clones itself with
// independent member copies (same GUIDs), re-points member references to its own members (Bind),
// and captures and restores the state of its saving members as (GUID, value) records.
//
// SetState checks everything before it changes anything: a repeated GUID fails with the duplicate-key
// failure, a value that does not fit its member's type with that member's cast or null failure, and in
// both cases no member changes. Members without a record go to their default. Unknown GUIDs are
// ignored. Values are written through the notifying set, so listeners hear each value that changes.
//
// The JSON form is an array of {"guid": text, "data": value}; DeserializedAsJSON reads each value as
// its member's own type (a whole number into a 32-bit property is an Int32, a fraction into a float
// property a Single), so the form round-trips.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_member.h"
#include "studio/mvvm/member_save.h"
#include "studio/mvvm/members_access_cache.h"

namespace Tarnwick::MVVM::Runtime {

class DataModelMemberReference;

class DataModel : public ::Engine::ConfigAsset {
    ENGINE_TYPE(DataModel, ::Engine::ConfigAsset, "Tarnwick.MVVM.Runtime.DataModel", "Tarnwick.MVVM.Runtime")

public:
    using MemberSave = ::Tarnwick::MVVM::Runtime::MemberSave;
    using MemberList = std::vector<::Engine::Ref<DataModelMember>>;

    // The adapter through which Bind re-points one reference.
    class IMemberReference {
    public:
        virtual ~IMemberReference() = default;
        virtual bool AllowNull() const = 0;
        virtual void Set(const ::Engine::Ref<DataModelMember>& member) = 0;
        virtual ::Engine::Ref<DataModelMember> Get() const = 0;
    };
    // A view-side member reference: never null.
    class DefualtReference final : public IMemberReference {
    public:
        explicit DefualtReference(DataModelMemberReference& reference) : _reference(reference) {}
        bool AllowNull() const override { return false; }
        void Set(const ::Engine::Ref<DataModelMember>& member) override;
        ::Engine::Ref<DataModelMember> Get() const override;

    private:
        DataModelMemberReference& _reference;
    };
    // Anything else: every use fails with "Invalid data model member reference exception".
    class InvalidReference final : public IMemberReference {
    public:
        bool AllowNull() const override;
        void Set(const ::Engine::Ref<DataModelMember>& member) override;
        ::Engine::Ref<DataModelMember> Get() const override;
    };

    DataModel();

    const std::string& GUID() const { return _guid.Value(); }
    // Stores the text as the user-defined id and switches to it.
    void set_GUID(std::string value) { _guid.SetUserDefinedID(std::move(value)); }
    bool Cloned() const { return static_cast<bool>(_clonedFrom); }
    MembersAccessCache& MembersCache();

    // The member list in order (entries may be empty).
    const MemberList& Members() const { return _members; }
    MemberList::const_iterator begin() const { return _members.begin(); }
    MemberList::const_iterator end() const { return _members.end(); }
    // Editing the list (tools and tests): appends, sets the member's model, marks the cache dirty.
    void AddMember(const ::Engine::Ref<DataModelMember>& member);

    ::Engine::Ref<DataModel> Clone();
    ::Engine::Ref<DataModel> CloneAndBind(const std::vector<IMemberReference*>& references);
    // Re-points each reference to the member of this model with the same GUID hash, in order; a
    // failure leaves the references before it re-pointed and the rest untouched.
    void Bind(const std::vector<IMemberReference*>& references);
    bool ClonedFrom(const DataModel* model) const;
    bool ContainsMembersWithGUIDs(const MemberList& members);

    std::vector<MemberSave> GetState();
    void SetState(const std::vector<MemberSave>& records);
    void SetDefaultState();

    std::string SerializeAsJSON(bool prettyPrint);
    void DeserializedAsJSON(const std::string& json);

private:
    ::Tarnwick::Core::Runtime::GUIDField _guid;
    MemberList _members;
    ::Engine::Ref<DataModel> _clonedFrom;
    std::unique_ptr<MembersAccessCache> _membersCache;
    SerializedData _dataPackedForSerialization;
};

}  // namespace Tarnwick::MVVM::Runtime
