#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "support/TestWorld.h"

// A generator with small pools and parts whose names say what they are for.
struct GeneratorFixture {
    using G = MemberData::Gender;
    using S = MemberData::SexualOrientation;
    using M = MemberData::MaritalStatus;
    using O = MemberData::Occupation;
    using V = MemberData::PoliticalView;

    TestWorld world;
    DataController* controller = nullptr;
    CharacterGeneratorSVG* generator = nullptr;

    GeneratorFixture() {
        engine::Random::InitState(11);
        controller = world.AddController();
        engine::GameObject* object = engine::GameObject::Create("Generator");
        object->SetActive(false);
        generator = object->AddComponent<CharacterGeneratorSVG>();
        generator->surnames_male = {"Otto", "Kurt"};
        generator->surnames_female = {"Ilse", "Erna"};
        generator->lastnames = {"Brandt", "Seidel"};
        generator->jewish_surnames_male = {"Isidor"};
        generator->jewish_surnames_female = {"Recha"};
        generator->jewish_lastnames = {"Cohn"};
        generator->occupations = {O::Teacher, O::Worker};
        generator->occupations_male_only = {O::Welder};
        generator->occupations_female_only = {O::Typist};
        object->SetActive(true);
        generator->shapes = {"shape-a_w", "shape-b_b", "shape-c_w_r"};
        generator->eyes = {"eye-a", "eye-old_o"};
        generator->mouths = {"mouth-a"};
        generator->beards = {"beard-none", "beard-m_m"};
        generator->dresses = {"dress-m_m", "dress-f_f"};
        generator->accesoires = {"accessorie-none"};
        generator->noses = {"nose-a"};
        generator->hairs = {"hair-m_m", "hair-f_f", "hair-old_o"};
        generator->InitializeLookLists();
    }

    CharacterGeneratorSVG::MemberRef Make(G gender, int age, S orientation, M status = M::none,
                                          int jewish = -1, O job = O::NONE, V view = V::NONE) {
        return generator->GenerateCharacter(false, false, gender, age, orientation, status, jewish,
                                            job, view);
    }
};
