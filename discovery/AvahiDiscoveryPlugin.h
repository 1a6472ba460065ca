/*
 * Declares the Qt plugin class whose metadata carries the factory's interface identifier, through
 * which a loader can cast the instance to IGameDiscoveryFactory.
 */
#pragma once

#include "GameDiscovery.h"

#include <QObject>

// The discovery module's entry, found by CDiscoveryLoader.
class CAvahiDiscoveryPlugin : public QObject, public IGameDiscoveryFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TumblerGameDiscoveryFactory_iid)
    Q_INTERFACES(IGameDiscoveryFactory)

public:
    std::unique_ptr<IGameDiscovery> Create(IDiscoveryListener& listener, const QString& busAddress) override;
};
