/*
 * Captures the screen on a press of space and carries an object's scale through the store. One
 * click handler writes it and the other reads it back, so both must use the same key names.
 */
#include "side/developer_tools.hpp"

#include "platform/engine.hpp"

namespace side {

using platform::store;

void Screenshot::onFrame() {
    if (!engine().input().spacePressed()) return;
    platform::Application& application = engine().application();
    application.captureScreen(application.localTime("%H-%M-%S") + ".png");
    log("ok");
}

void scalesave::OnClick() {
    store().setFloat("cuvex", cuve.scale.x);
    store().setFloat("cuvey", cuve.scale.y);
    store().setFloat("cuvez", 1);  // objects are flat, so their depth is never scaled
    log("saclsave");
}

void scaleload::OnClick() {
    cuve.scale = {store().getFloat("cuvex"), store().getFloat("cuvey")};
    log("saclload");
}

}  // namespace side
