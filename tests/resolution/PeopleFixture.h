#pragma once

#include <vector>

#include "ResolutionFixture.h"

// Makes people on request without the character generator: exactly the asked traits, a
// female when no gender is asked, married for the first `marriedDraws` requests.
class ScriptedPeopleController : public DataController {
public:
    struct Request {
        MemberData::Gender gender;
        int age;
        int jewish;
        MemberData::SexualOrientation orientation;
    };

    int marriedDraws = 0;
    std::vector<Request> requests;

    MemberRef GeneratePerson(MemberData::Gender gender, int age, int jewish,
                             MemberData::SexualOrientation orientation) override {
        requests.push_back({gender, age, jewish, orientation});
        auto person = std::make_shared<MemberData>();
        person->Initialize();
        person->surName = "Made" + std::to_string(requests.size());
        person->lastName = "Anew";
        person->gender = gender == MemberData::Gender::none ? MemberData::Gender::female : gender;
        person->jewish = jewish == 1;
        person->sexualOrientation = orientation;
        if (age >= 0) person->SetAge(age);
        if (static_cast<int>(requests.size()) <= marriedDraws) {
            person->spouseID = 9999;
            person->familyStatus = MemberData::MaritalStatus::married;
        }
        return person;
    }
};

using PeopleFixture = BasicResolutionFixture<ScriptedPeopleController>;
