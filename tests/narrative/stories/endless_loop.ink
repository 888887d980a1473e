VAR outcome = 3
-> again
== again ==
Round and round it goes.
-> again
