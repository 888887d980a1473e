#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// A behaviour that writes each lifecycle call into a shared journal as "name:Call".
class Probe : public engine::Behaviour {
public:
    static inline std::vector<std::string> journal;

    std::string label;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onAwake;

    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{
            engine::Method("Ping", &Probe::Ping),
            engine::Method("Say", &Probe::Say),
        };
        return &table;
    }

    void Ping() { Note("Ping"); }
    void Say(std::string what) { Note("Say " + what); }

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& call) {
        journal.push_back((label.empty() ? gameObject().Name() : label) + ":" + call);
    }
};

inline Probe* AddProbe(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<Probe>();
}
