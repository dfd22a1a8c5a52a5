/*
 * Ties each component's lifetime to its owner through a list of raw pointers. Owned components are
 * released with delete, so they must come from new unless destroyed before their owner.
 */
#include "component.h"

#include <algorithm>

TComponent::TComponent(TComponent* a_owner) {
  if (a_owner != nullptr) a_owner->InsertComponent(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Clears owner_, so the destructor does not call back into this list.
    RemoveComponent(last);
    delete last;
  }
}

void TComponent::InsertComponent(TComponent* a_component) {
  a_component->owner_ = this;
  components_.push_back(a_component);
}

void TComponent::RemoveComponent(TComponent* a_component) {
  auto it = std::find(components_.begin(), components_.end(), a_component);
  if (it != components_.end()) components_.erase(it);
  a_component->owner_ = nullptr;
}
