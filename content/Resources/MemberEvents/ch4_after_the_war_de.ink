// Die deutsche Fassung des Gesprächs im Keller im vierten Kapitel.
VAR member_event = ""
VAR date = ""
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Die Geschütze im Osten sind jetzt Tag und Nacht zu hören. Im Keller, bei einer Kerze, sagt memberOnes_full_name, dass in ein paar Wochen alles vorbei sein wird und die Arbeiter endlich etwas Neues aufbauen werden. memberTwos_full_name lacht ohne Freude. „Zweiunddreißig hat deine Partei meine den Feind der Arbeiter genannt“, sagt {memberTwos_gender == "female": sie|er}, „und die Braunhemden sind zwischen uns hindurch an die Macht marschiert.“
Beide sehen memberThrees_sur_name an.
* [Sich auf eines einigen: nie wieder gegeneinander]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_name schreibt es auf die Rückseite einer Lebensmittelkarte, und alle unterschreiben: Was auch kommt, keiner von uns schweigt, wenn jemand abgeholt wird. Es ist nicht viel. Es ist mehr, als es dreiunddreißig gab.
* [Sie den alten Streit austragen lassen]
    ~ outcome = 1
    Sie streiten, bis die Kerze heruntergebrannt ist. Am Morgen verlassen memberOnes_sur_name und memberTwos_sur_name den Keller getrennt, und jeder von beiden wünscht nur memberThrees_sur_name einen guten Morgen.
- -> END
