/*
 * Gives each object an id, counted up from 1, and a life block that its destructor marks dead.
 */
#include "platform/core/Object.h"

namespace platform {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : life_(new detail::LifeBlock), instanceId_(nextInstanceId++) {}

Object::~Object() {
    life_->alive = false;
    detail::Release(life_);
}

}  // namespace platform
