// Die deutsche Fassung des Einsatzes vom Frühjahr 1933: Flugblätter von der Empore des Doms.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

Es ist eine kühle Nacht im Frühjahr 1933. Der letzte Küster schließt die Seitentür des Doms ab, und er sieht nicht, wie memberOnes_full_name in den Schatten eines Pfeilers zurücktritt. {memberTwos_sur_name != "": memberTwos_sur_name wartet mit dem Koffer im Treppenhaus zur Empore.}

Im Koffer liegen viertausend Flugblätter, in Bündeln verschnürt, und eine kleine Ladung mit einem Wecker als Zünder. Um acht Uhr morgens wird sie die Blätter über den Platz wehen, auf dem sich sonntags die Marschkolonnen sammeln.

Auf halber Höhe der Treppe flackert eine Taschenlampe. Der Nachtwächter macht seine Runde früher, als irgendwer gesagt hat.

* [Sich in die Nische hinter dem Treppenpfeiler drücken ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Der Lichtkegel gleitet eine Handbreit entfernt über den Stein. Der Wächter summt, hustet und steigt weiter. Oben verklingen seine Schritte.
        -> gallery
    - else:
        Das Licht bleibt an einem Schuh hängen. „Wer ist da?“ memberOnes_sur_name rennt los, bevor der Mann ein Gesicht sehen kann, aber er hat genug gesehen, um einen Mantel und einen Hut zu beschreiben.
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [Hervortreten und sagen, man gehöre zum Chor und suche einen verlorenen Schal ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Der Wächter schimpft über junge Leute, die ihre Sachen liegen lassen, und hält sogar die Lampe, während memberOnes_sur_name zum Schein sucht. Dann geht er hinunter zur Tür und überlässt {memberTwos_sur_name != "": den beiden|memberOnes_sur_name} die Empore.
        -> gallery
    - else:
        Der Wächter kennt jeden Sänger des Chors beim Namen. Er nimmt den Koffer von der Stufe und schickt memberOnes_sur_name hinaus in die Nacht. Am Morgen wird die Polizei die Flugblätter haben.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [Aufgeben und über die Hintertreppe verschwinden ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Die Hintertreppe endet an einer Tür, die sich von innen öffnen lässt. Die Nachtluft ist kalt und still. Der Koffer bleibt hinter der Orgel versteckt, für eine andere Nacht, die vielleicht nie kommt.
    - else:
        Auf der dunklen Hintertreppe verfehlt memberOnes_sur_name eine Stufe und stürzt schwer. Irgendwie geht die Tür auf, irgendwie ist die Straße leer. Noch vor der Haustür schwillt der Knöchel an.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
Oben auf der Empore liegt die Stadt wie eine Landkarte da: der Fluss, das Schloss, der Platz. Die Uhr der Ladung tickt so laut, dass man sie hört. Sie ist auf acht gestellt.

Jetzt kommt es nur noch darauf an, wieder hinauszukommen.

* [Sofort über den Dachgang zur Arbeitertreppe gehen ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Der Dachgang ist feucht vom Tau, die Arbeitertreppe knarrt, doch niemand hört es. Um acht steht memberOnes_sur_name unter den Leuten auf dem Platz und sieht das Papier wie Schnee herabfallen.
    - else:
        Die letzten Sprossen der Arbeitertreppe fehlen. Der Sprung aufs Pflaster tut weh, und eine Frau in einer späten Straßenbahn sieht eine Gestalt vom Dom fort humpeln.
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [Auf der Empore versteckt bleiben und mit dem Frühgottesdienst gehen ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Die Nacht hinter der Orgel ist lang und kalt. Als die Glocken läuten, geht memberOnes_sur_name mit den Gläubigen hinunter, und draußen fallen die Flugblätter schon auf ihre Hüte.
    - else:
        Nachdem die Ladung losgegangen ist, durchsucht die Polizei die Kirche. memberOnes_sur_name kommt zwischen den Kirchgängern hinaus, aber ein Beamter schreibt die Namen aller auf, die er an der Tür anhält.
        ~ mission_event_2 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_3 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Bis zum Mittag spricht die ganze Stadt von dem Papier, das vom Himmel fiel. Die Polizei sammelt ein, was sie kann; der Rest geht von Hand zu Hand.
- else:
    Die Flugblätter müssen auf eine andere Nacht warten.
}
-> END
