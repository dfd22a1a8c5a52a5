// Component base: objects with an owner that destroys them.
//
// A TComponent created with an owner joins the owner's list of components; destroying the owner
// destroys every owned component, the most recently inserted first. A component destroyed on its
// own leaves its owner's list first, so the owner never frees it twice.
#ifndef CORVANE_RTL_COMPONENT_H_
#define CORVANE_RTL_COMPONENT_H_

#include <cstdint>
#include <string>
#include <vector>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* a_owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  int32_t ComponentCount() const { return static_cast<int32_t>(components_.size()); }
  TComponent* Components(int32_t index) const { return components_.at(index); }

  // Destroys every owned component, newest first.
  void DestroyComponents();

  std::string Name;

 private:
  void InsertComponent(TComponent* a_component);
  void RemoveComponent(TComponent* a_component);

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

#endif  // CORVANE_RTL_COMPONENT_H_
