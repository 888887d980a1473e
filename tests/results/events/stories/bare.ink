// Declares none of the variables a mission event reads back.
Nothing happens.
-> END
