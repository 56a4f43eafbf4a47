./report.out
./new-form.dat
./old-form.dat
./table.out
Sample job: forms X and Y, 40 items, internal anchor of 15
2 3
40 40 15 3 0 -1 0.0
0.05 0.25 1.0
