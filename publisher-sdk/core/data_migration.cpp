/*
 * Copies single values between two savers and remembers for which saves version this was done. A
 * caller sets the previous saver, asks ShouldMigrateData, migrates its keys one by one and ends
 * with FinishedDataMigration.
 */
#include "publisher-sdk/core/data_migration.h"

namespace QuenloSDK::Module::Core {

void DefaultDataServiceMigrator::Describe(::Engine::TypeBuilder<DefaultDataServiceMigrator>& t) {
    t.Implements<IDataServiceMigration>();
}

// Copying a saver onto itself would change nothing; without both savers there is nothing to do.
bool DefaultDataServiceMigrator::CanCopy(std::string_view prefsKey) const {
    // The key check keeps a value missing from the source from overwriting the target with a
    // default.
    return _previousDataSaver && _dataSaver && _previousDataSaver != _dataSaver &&
           _previousDataSaver->HasKey(prefsKey);
}

void DefaultDataServiceMigrator::MigrateInt(std::string_view key) {
    if (CanCopy(key)) _dataSaver->SetInt(key, _previousDataSaver->GetInt(key));
}
void DefaultDataServiceMigrator::MigrateFloat(std::string_view key) {
    if (CanCopy(key)) _dataSaver->SetFloat(key, _previousDataSaver->GetFloat(key));
}
void DefaultDataServiceMigrator::MigrateBool(std::string_view key) {
    if (CanCopy(key)) _dataSaver->SetBool(key, _previousDataSaver->GetBool(key));
}
void DefaultDataServiceMigrator::MigrateString(std::string_view key) {
    if (CanCopy(key)) _dataSaver->SetString(key, _previousDataSaver->GetString(key));
}
void DefaultDataServiceMigrator::MigrateDateTime(std::string_view key) {
    if (CanCopy(key)) _dataSaver->SetDate(key, _previousDataSaver->GetDate(key));
}

bool DefaultDataServiceMigrator::ShouldMigrateData(int savesVersion) const {
    if (!_dataSaver || !_dataSaver->HasKey(LastDataMigrationVersionKey)) return true;
    // The fallback differs from savesVersion, so a value that cannot be read counts as not
    // migrated. With 3 stored, asking for 3 gives false, and asking for 2 or 4 gives true.
    return _dataSaver->GetInt(LastDataMigrationVersionKey, savesVersion + 1) != savesVersion;
}

void DefaultDataServiceMigrator::FinishedDataMigration(int savesVersion) {
    // Written last, so an interrupted migration is started again.
    if (_dataSaver) _dataSaver->SetInt(LastDataMigrationVersionKey, savesVersion);
}

}  // namespace QuenloSDK::Module::Core
