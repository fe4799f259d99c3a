/*
 * Defines the migration contract and its default implementation, which works on two data savers:
 * the source is set later, the target comes through the constructor. The keys are chosen by the
 * caller, one typed call per value.
 */
#pragma once
// Moving stored values from an earlier data saver into the current one, once per saves version.
#include <memory>
#include <string_view>

#include "publisher-sdk/core/data_saver.h"

namespace QuenloSDK::Module::Core {

class IDataServiceMigration {
    ENGINE_INTERFACE(IDataServiceMigration, "QuenloSDK.Module.Core.IDataServiceMigration",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IDataServiceMigration() = default;
    virtual void SetPreviousDataSaver(std::shared_ptr<IDataSaver> previousDataSaver) = 0;
    // The typed methods are separate because a saver reads and writes each type through its own
    // getter and setter; the caller must pick the one the value was stored with.
    virtual void MigrateInt(std::string_view prefsKey) = 0;
    virtual void MigrateFloat(std::string_view prefsKey) = 0;
    virtual void MigrateBool(std::string_view prefsKey) = 0;
    virtual void MigrateString(std::string_view prefsKey) = 0;
    virtual void MigrateDateTime(std::string_view prefsKey) = 0;
    virtual void MigrateCustomType(std::string_view prefsKey) = 0;
    virtual void MigrateData() = 0;
    // Const and without side effects in the default implementation: asking does not mark the
    // version as done, only FinishedDataMigration does.
    virtual bool ShouldMigrateData(int savesVersion) const = 0;
    virtual void FinishedDataMigration(int savesVersion) = 0;
};

class DefaultDataServiceMigrator final : public IDataServiceMigration {
    ENGINE_RECORD_POLY(DefaultDataServiceMigrator, void, "QuenloSDK.Module.Core.DefaultDataServiceMigrator",
                       "QuenloSDK.Module.Core")

    static constexpr const char* LastDataMigrationVersionKey = "LastDataMigrationVersion";

    // Leaves the target null: the copies then do nothing, no version is recorded and
    // ShouldMigrateData stays true.
    DefaultDataServiceMigrator() = default;
    explicit DefaultDataServiceMigrator(std::shared_ptr<IDataSaver> dataSaver)
        : _dataSaver(std::move(dataSaver)) {}

    const std::shared_ptr<IDataSaver>& PreviousDataSaver() const { return _previousDataSaver; }
    // Needed before any Migrate call, since without a source nothing is copied. Passing null turns
    // copying off again.
    void SetPreviousDataSaver(std::shared_ptr<IDataSaver> previousDataSaver) override {
        _previousDataSaver = std::move(previousDataSaver);
    }
    void MigrateInt(std::string_view prefsKey) override;
    void MigrateFloat(std::string_view prefsKey) override;
    void MigrateBool(std::string_view prefsKey) override;
    void MigrateString(std::string_view prefsKey) override;
    void MigrateDateTime(std::string_view prefsKey) override;
    // Does nothing here, as is the case for MigrateData: this class knows neither custom types nor
    // a list of keys.
    void MigrateCustomType(std::string_view) override {}
    void MigrateData() override {}
    bool ShouldMigrateData(int savesVersion) const override;
    void FinishedDataMigration(int savesVersion) override;

private:
    // Shared guard of the five typed copies.
    bool CanCopy(std::string_view prefsKey) const;

    std::shared_ptr<IDataSaver> _previousDataSaver;
    std::shared_ptr<IDataSaver> _dataSaver;
};

}  // namespace QuenloSDK::Module::Core
