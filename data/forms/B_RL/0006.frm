% Fixed tubesheet, VIII-2 4.18.8.4 step 1: h'g = MAX[(hg - ct), 0],
% ao = Do/2, ac and as by the configuration, rhos = as/ao, rhoc = ac/ao.


 h'g = MAX[(hg - ct), 0] = MAX[({           - {           ), 0]
     = {
 ao = Do/2 = {           /2 = {

 ac = {              (configuration {, eq. 4.18.{
    = {           /2 = {
 as = {              (configuration {, eq. 4.18.{
    = {           /2 = {

 rhos = as/ao = {           /{           = {
 rhoc = ac/ao = {           /{           = {
