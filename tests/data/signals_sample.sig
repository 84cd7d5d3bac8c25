# Do not hand edit this file
Ann Lee
Bo Kim
Cy Ng
Di Fox
-60 Kg        
1
1
1
1
/judo/mat1/players.txt
/judo/mat1/sample_divisions.txt

