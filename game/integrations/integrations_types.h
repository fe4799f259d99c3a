/*
 * Declares the one call that registers the integration types.
 */
#pragma once
namespace Game::Scripts::Runtime::Integrations {
void RegisterIntegrationTypes();
}  // namespace Game::Scripts::Runtime::Integrations
