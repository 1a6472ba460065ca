/*
 * Hands the caller sole ownership of a fresh discovery object per call.
 */
#include "AvahiDiscoveryPlugin.h"

#include "AvahiDiscovery.h"

std::unique_ptr<IGameDiscovery> CAvahiDiscoveryPlugin::Create(IDiscoveryListener& listener, const QString& busAddress)
{
    return std::make_unique<CAvahiDiscovery>(listener, busAddress);
}
